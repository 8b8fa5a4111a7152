/// Levels made to break the game: every obstacle, special, wall and portal thrown together on a ragged board.
#pragma once

#include <cstdint>

#include "Model/GameData/Config/LevelCfg.h"

/// It can be started; whether it can be won is left to chance. The same seed gives the same level.
LevelCfg makeMixedLevel(int number, std::uint32_t seed);
