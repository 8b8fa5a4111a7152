/// How good a board looks to a player who knows the level's goals.
#pragma once

#include "Model/GameData/Board/GameData.h"

/// It weighs the boards that one move could lead to; only the differences between them mean anything.
class BoardJudge {
public:
    explicit BoardJudge(const GameData& before);

    float worthOf(const GameData& board) const;

private:
    void measureWaysOut(const LevelCfg& level);
    float worthOfPiece(const GameData& board, const DotInfo& dot) const;

    /// The effort of bringing a key from each cell to an exit.
    PerCell<int> m_wayOut{};
    float m_pointWorth;
    float m_iceWorth;
    /// The share of their worth that specials have: less when there is hardly a move left to use them.
    float m_patience;
};
