// A level from start to end: the win bonus, continues, restarts, shares and interstitials.
#include "GameLayer/Alert/Gifts/ShareResultAlert.h"
#include "GameLayer/Alert/Level/ContinueAlert.h"
#include "GameLayer/Alert/Level/FailAlert.h"
#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Alert/Level/WinAlert.h"
#include "GameLayer/Alert/Shops/BuyCoinAlert.h"
#include "GameLayer/Common/SceneRouter.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "tests/PlayLayer/PlayTest.h"
#include "tools/driver/Routes.h"

using namespace engine;

namespace {

// Takes a level through its endings and checks what the player gains, pays and keeps. The tests
// bring about an ending with a tight move limit or low stars, answer the alerts by button or back
// key, and then read the moves, coins and progress. Some kill and relaunch the game, which shows
// that a result was saved and not merely held in memory. Shares and ads are steered through the
// platform's service values and checked in the log.
class LevelFlow : public PlayTest {
protected:
    void runOutOfMoves() {
        level.setLimit(1);
        start();
        ASSERT_TRUE(play.playAMove());
        ASSERT_TRUE(game.find<ContinueAlert>());
    }

    void runOutOfMovesWith(int coins) {
        // With the free continue marked as given, the offer has its price. Both values are set
        // before the level runs out, so the alert opens with them in place.
        gameUser().setGiftContinueSended(true);
        gameUser().setTotalCoins(coins);
        runOutOfMoves();
    }
};

TEST_F(LevelFlow, AWinTurnsTheMovesLeftIntoABonusAndUnlocksTheNextLevel) {
    level.setLimit(4);
    // The first two stars are within reach of a single match and the third is not, so the win
    // comes with moves to spare and must be stored with 2 stars.
    level.setStars({{{10}, {20}, {kOutOfReach}}});
    start();
    play.swap(*play.findMove());
    ASSERT_TRUE(game.passUntil([&] { return game.findPicture("PlayLayerUI/lastbonus.png"); }));
    // Taken once the bonus has been announced, so a higher score at the end comes from the moves
    // that were left.
    const int scoreBeforeBonus = board().getScore();

    ASSERT_TRUE(game.waitFor<WinAlert>(60));
    EXPECT_FALSE(scene().touchGate().isOpen());
    EXPECT_EQ(board().getMoves(), 0);
    EXPECT_GT(board().getScore(), scoreBeforeBonus);
    expectBoardAtRest();

    game.kill();
    game.launch();
    EXPECT_EQ(gameUser().getCurrentLevel(), kLevel + 1);
    EXPECT_EQ(gameUser().getLevelInfo(kLevel)->getStar(), 2);
}

TEST_F(LevelFlow, TheFirstContinueIsFreeAndCannotBeRefused) {
    runOutOfMoves();
    // Neither the back key nor the close button may dismiss the free offer; the alert must still
    // be there for the press that follows.
    game.pressBackKey();
    press(game, "ContinueAlert/close.png");
    ASSERT_TRUE(game.find<ContinueAlert>());

    press(game, "ContinueAlert/continueitem_free_en.png");
    EXPECT_FALSE(game.findPicture("Guide/bg_text.png"));
    EXPECT_TRUE(gameUser().getGiftContinueSended());
    EXPECT_EQ(gameUser().getTotalCoins(), 0);
    EXPECT_EQ(board().getMoves(), 5);
    ASSERT_TRUE(play.playAMove());
    EXPECT_EQ(board().getMoves(), 4);
}

TEST_F(LevelFlow, ALaterContinueCostsCoinsAndLeadsToTheShopWhenTheyAreShort) {
    // One coin short, so the button opens the shop. Closing it must add no moves and leave the
    // offer open, because the same button is pressed again below.
    runOutOfMovesWith(ContinueAlert::kPrice - 1);
    press(game, "ContinueAlert/continueitem.png");
    ASSERT_TRUE(game.find<BuyCoinAlert>());
    game.pressBackKey();
    game.pass(1);
    ASSERT_FALSE(game.find<BuyCoinAlert>());
    EXPECT_EQ(board().getMoves(), 0);

    // The player now has exactly the price, which must be enough and leave 0 after the relaunch.
    gameUser().setTotalCoins(gameUser().getTotalCoins() + 1);
    press(game, "ContinueAlert/continueitem.png");
    EXPECT_EQ(board().getMoves(), 5);
    game.kill();
    game.launch();
    EXPECT_EQ(gameUser().getTotalCoins(), 0);
}

TEST_F(LevelFlow, DecliningByButtonOrBackKeyLosesOnceTheOfferHasGone) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey);
        // The player could afford to continue, so an unchanged purse shows that declining costs
        // nothing.
        runOutOfMovesWith(ContinueAlert::kPrice);
        if (byBackKey)
            game.pressBackKey();
        else
            press(game, "ContinueAlert/close.png", 0);
        // The losing alert must wait for the offer to leave, yet appear within a second.
        EXPECT_FALSE(game.find<FailAlert>());
        ASSERT_TRUE(game.waitFor<FailAlert>(1));
        EXPECT_FALSE(game.find<ContinueAlert>());
        EXPECT_EQ(gameUser().getTotalCoins(), ContinueAlert::kPrice);
        EXPECT_EQ(gameUser().getCurrentLevel(), kLevel);
    }
}

TEST_F(LevelFlow, TheRulesFollowARestartAndLetGoOfASceneThatHasLeft) {
    start();
    ASSERT_TRUE(play.playAMove());
    press(game, "PlayLayerUI/btn_pause.png");
    press(game, "PauseAlert/icon_restart.png");
    EXPECT_FALSE(scene().touchGate().isOpen());
    ASSERT_TRUE(game.waitFor<GameStartAlert>());

    SceneRouter::goToPlay();
    game.pass(1);
    ASSERT_TRUE(play.settle());
    // A full count shows that the move played before the restart is forgotten; the next move then
    // proves that the rules act on the new board.
    EXPECT_EQ(board().getMoves(), kMoves);
    ASSERT_TRUE(play.playAMove());
    expectBoardAtRest();

    // Once the play scene has gone, the data manager must hold no pointer to it.
    SceneRouter::goToLoading();
    game.pass(1);
    EXPECT_FALSE(GameDataManager::shareGameDataManager().getPlayLayer());
}

TEST_F(LevelFlow, OnlyTheFirstShareIsRewarded) {
    start();
    // The success notice is posted directly, twice. The first pays 20 coins, opens an alert and
    // logs a reward; the second must do none of these.
    for (int share = 0; share < 2; ++share)
        shared<NotificationCenter>().post(zentar::kZTNotificationFacebookDidShareLevelSuccess);
    EXPECT_EQ(gameUser().getTotalCoins(), 20);
    EXPECT_EQ(game.findAll<ShareResultAlert>().size(), 1);
    EXPECT_EQ(game.logged("Reward"), 1);
}

TEST_F(LevelFlow, AFailedShareIsReportedAndPaysNothing) {
    start();
    game.java().setService("share", "failure");
    scene().shareGame();
    EXPECT_TRUE(game.waitFor<ShareResultAlert>());
    EXPECT_EQ(game.logged("{PressShare=Level 30}"), 1);
    EXPECT_EQ(game.logged("{Failed=Level 30}"), 1);
    EXPECT_EQ(gameUser().getTotalCoins(), 0);
}

TEST_F(LevelFlow, OnlyLevelsFromTheSixthCountTowardsAnInterstitial) {
    game.java().setService("online.InterstitialAd", "100");
    // Level 5 has to come first: after level 6 has raised the counter, it could no longer show
    // that level 5 leaves it at 0.
    for (const int number : {5, 6}) {
        level.setLevel(number);
        start();
        scene().dialogs().showFail(0);
        EXPECT_EQ(appInfo().getInterstitialAd() > 0, number == 6);
    }
}

TEST_F(LevelFlow, ANewPlayersFunnelReportsEachLevelOnce) {
    level.setLevel(2);
    start();
    appInfo().setIsUmengGuideNewUser(true);
    // The step is set after the first start, so the move from 3 to 4 comes from the two starts
    // below. If both counted it would reach 5.
    appInfo().setUmengGuideStep(3);
    start();
    start();
    EXPECT_EQ(game.logged("EnterLevel2"), 1);
    EXPECT_EQ(appInfo().getUmengGuideStep(), 4);
}

}  // namespace
