/// What must hold of the model whenever it is the player's move.
#pragma once

#include <string>

class GameDataManager;

/// The first thing that is wrong; empty when nothing is.
std::string findFaultOfRestingBoard(const GameDataManager& rules);
