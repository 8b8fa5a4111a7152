/// Coins and lives that fly from a gift to the map's counters.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"

// The icons become children of the stage, and `start` is a point of it. Each returns the seconds until all is over.
float flyCoins(engine::Node& stage, std::string_view picture, engine::Point start);
float flyLives(engine::Node& stage, std::string_view picture, engine::Point start, int count);

/// The welcome gift's stream of coins, over everything on the map.
void burstCoins(engine::Node& map);
