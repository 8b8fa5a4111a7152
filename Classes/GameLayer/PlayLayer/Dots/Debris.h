/// The crumbs that fly from a piece as it bursts.
#pragma once

#include "Model/GameData/Board/Cell.h"

namespace engine {
class Node;
}

/// Adds them around the piece's sprite, if its type has any, and answers how long they fly: at least 0.2 s.
float addLittleDot(engine::Node& piece, DotType type);
