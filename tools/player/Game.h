/// One level played from start to end by one of the players.
#pragma once

#include "tools/player/Players.h"
#include "tools/player/Table.h"

struct GamePlan {
    PlayerKind player = PlayerKind::Greedy;
    std::uint32_t seed = 1;
    /// Some are chosen before the level and others used at random in it, and the first offer of more moves is taken.
    bool boosters = false;
};

struct GameRecord {
    /// Won, Lost or Stuck.
    Standing outcome = Standing::Stuck;
    /// With the end bonus.
    int score = 0;
    int stars = 0;
    int movesUsed = 0;
    /// Before the end bonus took them.
    int movesLeft = 0;
    int shuffles = 0;
    /// Towards the goals, from 0 to 1.
    float progress = 0;
    /// At the end of some move every goal was met while the score had not yet passed the one-star score, which a win
    /// must pass, so the level went on.
    bool goalsMetBelowOneStar = false;
};

GameRecord playLevel(Table& table, const LevelCfg& level, const GamePlan& plan);
