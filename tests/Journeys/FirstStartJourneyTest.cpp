// A new install, from its first level into its second.
#include <gtest/gtest.h>

#include "GameLayer/Alert/Gifts/WelcomeGiftAlert.h"
#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Alert/Level/WinAlert.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "Model/GameData/Player/DataSource.h"
#include "tools/driver/LevelDriver.h"
#include "tools/driver/Routes.h"

namespace {

// A whole new-player run in one test: launch onto the first board, win it, take the gift, enter
// level two, then kill and relaunch to see what was kept. Each stage needs the one before, so a
// missing screen stops the test with ASSERT before anything is read from it. The board driver is
// built from the game driver, so `game` must stay declared before `level`.
class FirstStart : public testing::Test {
protected:
    /// Does as the tutorial says, and otherwise makes the first move there is.
    void playUntilWon() {
        // The limit of 100 turns ends a game that is never won, so the caller must still check for
        // WinAlert.
        for (int turn = 0; turn < 100 && !game.find<WinAlert>(); ++turn) {
            game.pass(2);
            if (!level.followTutorial()) level.playAMove();
            level.settle();
        }
    }

    // The closing brace is part of the searched text, so EnterLevel1 does not also count a longer
    // step name that begins the same way.
    int funnelStep(const std::string& name) const { return game.logged("event [NewUser, {NewUser=" + name + "}]"); }

    GameDriver game;
    LevelDriver level{game};
};

TEST_F(FirstStart, LeadsThroughLevelOneAndTheWelcomeGiftIntoLevelTwo) {
    game.launch();
    ASSERT_TRUE(game.waitFor<PlayLayer>());
    EXPECT_EQ(gameUser().getTotalLives(), kFullLives - 1);
    EXPECT_EQ(game.logged("startLevel [Level_1]"), 1);

    playUntilWon();
    ASSERT_TRUE(game.find<WinAlert>());
    game.pass(5);
    // Read before the gift appears, so that the gift's 200 coins can be told apart from the
    // level's own.
    const int coinsWon = gameUser().getTotalCoins();
    press(game, "WinAlert/next_en.png");

    ASSERT_TRUE(game.waitFor<WelcomeGiftAlert>());
    game.pass(1);
    EXPECT_EQ(gameUser().getTotalCoins(), coinsWon + 200);
    EXPECT_EQ(gameUser().getCurrentHeadLevel(), 1) << "the head waits for the gift to be taken";
    press(game, "WelcomeGiftAlert/btn_bg.png");

    ASSERT_TRUE(game.waitFor<GameStartAlert>());
    EXPECT_EQ(game.find<GameStartAlert>()->getLevel(), 2);
    EXPECT_EQ(gameUser().getCurrentHeadLevel(), 2);
    game.pass(2);
    press(game, "GameStartAlert/btn_play.png");
    ASSERT_TRUE(game.waitFor<PlayLayer>());
    for (const char* step : {"EnterMainMenu", "EnterLevel1", "MapFromLevel1", "EnterLevel2"})
        EXPECT_EQ(funnelStep(step), 1) << step;

    // From here only saved data counts: the gift must be neither offered nor paid a second time.
    game.kill();
    game.launch();
    ASSERT_TRUE(game.waitFor<MainLayer>());
    press(game, "MainLayerUI/btn_play.png");
    ASSERT_TRUE(game.waitFor<MapLayer>());
    EXPECT_FALSE(game.find<WelcomeGiftAlert>());
    EXPECT_EQ(gameUser().getTotalCoins(), coinsWon + 200);
    EXPECT_EQ(gameUser().getCurrentLevel(), 2);
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

}  // namespace
