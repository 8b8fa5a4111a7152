/// The real play scene as a table to play at: every deed is done by touches, and the board is checked after each.
#pragma once

#include "tools/driver/LevelDriver.h"
#include "tools/player/Table.h"

/// Each start launches the game afresh, without the Java layer and without the level's tutorial.
class SceneTable : public Table {
public:
    Standing start(const LevelCfg& level, std::uint32_t seed, const std::vector<BoosterID>& boosters) override;
    Standing swap(BoardMove move) override;
    /// One that the level has not unlocked is left unused.
    Standing useBooster(BoosterID booster, int cell) override;
    Standing answerOffer(bool accept) override;

private:
    Standing settle();

    std::optional<GameDriver> m_game;
    std::optional<LevelDriver> m_level;
};
