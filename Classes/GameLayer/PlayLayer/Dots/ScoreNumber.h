/// The number that rises from where points were scored.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

/// It appears after `wait` seconds, and rises by two thirds of `pieceHeight`.
void showScoreNumber(engine::Node& scene, int points, engine::Point where, engine::Color color, float pieceHeight,
                     float wait = 0);
