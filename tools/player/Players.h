/// The two ways in which the playtest chooses a move.
#pragma once

#include <random>
#include <vector>

#include "GameLayer/PlayLayer/Rules/GameDataManager.h"

enum class PlayerKind {
    /// Any move at all.
    Random,
    /// The move that leaves the best board, for the level's goals, before any new dot has come.
    Greedy,
};

/// Every swap that would be kept, each once.
std::vector<BoardMove> findMoves(GameData& board);

/// There must be a move. Choosing leaves the board and the game's own draws as they were.
BoardMove chooseMove(PlayerKind player, GameDataManager& rules, std::mt19937& chance);
