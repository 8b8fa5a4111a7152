/// All of a level being edited that is not a cell: its goals, moves, colours, spawns and stars.
#pragma once

#include "Model/GameData/Config/LevelCfg.h"

/// The goals of every level type are held side by side, so that trying another type loses nothing.
struct LevelProperties {
    explicit LevelProperties(const LevelCfg& level);

    void stepLevelType();
    /// On to the next kind on offer that no other slot has.
    void stepCollectKind(std::size_t slot);
    /// Gives a level without a goal the least one of its type.
    void fillEmptyGoal();

    /// Those of the current type.
    std::vector<TargetCfg> getTargets() const;
    /// The chosen colours, then as many of the random ones as there are colours left to draw them from.
    std::vector<DotType> getColours() const;

    LevelType levelType;
    int limitType;
    int limitNum;
    int guideID;

    int scoreTargetNum = 0;
    std::array<TargetCfg, 4> collect{{{kDotGreen}, {kDotBlue}, {kDotYellow}, {kDotBrown}}};
    int iceTargetNum = 0;
    int keyTargetNum = 0;
    int crownTargetNum = 0;

    /// For the colours 1 to 6.
    std::array<bool, kColourCount> dotAble{};
    int randomColours = 0;

    SpawnCfg item;
    SpawnCfg black;
    bool exhausted;
    std::array<StarCfg, 3> stars;

private:
    void loadGoals(const LevelCfg& level);
    void loadCollectGoals(const LevelCfg& level);
    bool sharesItsKind(std::size_t slot) const;
};
