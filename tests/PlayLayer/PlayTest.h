/// The real game on a level of the test's own making.
#pragma once

#include <gtest/gtest.h>

#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "tools/driver/LevelDriver.h"

class PlayTest : public testing::Test {
protected:
    static constexpr int kLevel = 30;
    static constexpr int kMoves = 20;
    static constexpr int kOutOfReach = 1'000'000;

    PlayTest() { game.launchAtLevel(kLevel); }
    ~PlayTest() override { EXPECT_EQ(game.warnings(), std::vector<std::string>{}); }

    /// A full board of five colours at random, with a score to reach that nobody will.
    static LevelCfg plainLevel() {
        LevelCfg cfg;
        cfg.setLevel(kLevel);
        cfg.setLimit(kMoves);
        cfg.setDotsList({kDotGreen, kDotBlue, kDotYellow, kDotBrown, kDotRed});
        cfg.setStars({{{kOutOfReach}, {2 * kOutOfReach}, {3 * kOutOfReach}}});
        for (int cell = 0; cell < kCellCount; ++cell) {
            cfg.getTerrains()[cell] = recordAt<TerrainCfg>(cell, rowOf(cell) == 0 ? kTerrainEnter : kTerrainNormal);
            cfg.getDots()[cell] = recordAt<DotCfg>(cell, kDotRandom);
        }
        return cfg;
    }

    /// Purple is not among the random colours, so dots put down here match only one another.
    void putPurple(const Cells& cells) {
        for (const int cell : cells) level.getDots()[cell] = recordAt<DotCfg>(cell, kDotPurple);
    }

    void enter() {
        GameConfig::sharedInstance().setLevelCfg(level.getLevel(), level);
        gameUser().setPlayingLevel(level.getLevel());
        play.enter();
    }
    void start() {
        enter();
        ASSERT_TRUE(play.settle());
    }

    PlayLayer& scene() const { return play.scene(); }
    GameData& board() const { return play.board(); }

    int countPictures(std::string_view name) const {
        int count = 0;
        for (const engine::Sprite* each : game.findAll<engine::Sprite>()) count += each->getPictureName() == name;
        return count;
    }

    void expectBoardAtRest() const { EXPECT_EQ(play.findFaultOfSprites(), ""); }

    GameDriver game;
    LevelDriver play{game};
    LevelCfg level = plainLevel();
};
