/// The playtest's table, one line of comma-separated values for each level.
#pragma once

#include <span>
#include <string>

#include "tools/player/Game.h"

std::string reportHeading();
/// Scores, stars and moves are those of the games won, unless the heading says otherwise. The shuffles are a mean of
/// all the games, and the goals met below the one-star score a share of them.
std::string reportLine(int level, std::span<const GameRecord> games);
