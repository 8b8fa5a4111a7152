// The dialogs around a level, start, pause, fail, win and exit, and the lives and boosters they spend.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "GameLayer/Alert/Gifts/ShareResultAlert.h"
#include "GameLayer/Alert/Level/ExitAlert.h"
#include "GameLayer/Alert/Level/FailAlert.h"
#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Alert/Level/GuideBoosterLayer.h"
#include "GameLayer/Alert/Level/PauseAlert.h"
#include "GameLayer/Alert/Level/WinAlert.h"
#include "GameLayer/Alert/Shops/BuyLiveAlert.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine/core/Text.h"
#include "tools/driver/LevelDriver.h"
#include "tools/driver/Routes.h"

using namespace engine;

namespace {

// Drives the dialogs around a level as a player would, by taps and the back key, and checks the
// lives, boosters and settings that result. Tests enter through openStartDialog(), which stops at
// the start dialog, or enterLevel(), which goes on to a board that takes moves with one life
// spent. Waiting is done by dialog() and play(), while press() only taps, so a test can act in the
// middle of a slide. Checks on saved data kill the game and launch it again.
constexpr int kLevel = 7;
constexpr std::string_view kPlayButton = "GameStartAlert/btn_play.png";
constexpr std::string_view kQuitButton = "PauseAlert/btn_help.png";
constexpr std::string_view kRestartButton = "PauseAlert/icon_restart.png";

class LevelDialogs : public testing::Test {
protected:
    // Members outlive the destructor's body, so the warnings of this test's own game can still be
    // read here, after the test has run.
    ~LevelDialogs() override { EXPECT_THAT(game.warnings(), testing::IsEmpty()); }

    /// Waits until the dialog has come to rest.
    template <class T>
    T& dialog() {
        // Being in the tree is not enough: a dialog that is not yet enabled is waited for too. A
        // failure throws because ASSERT cannot be used in a function that returns a value, and the
        // exception also ends the calling test.
        if (!game.passUntil([this] { return game.find<T>() && game.find<T>()->isEnabled(); }))
            throw std::runtime_error(std::string("no dialog came up: ") + typeid(T).name());
        return *game.find<T>();
    }

    // The `::` is needed because this member hides the free function of the same name.
    void press(std::string_view picture) { ::press(game, picture, 0); }

    /// Comes to the map as from the level before, which opens this one's start dialog.
    void openStartDialog(int level, const std::function<void(GameUser&)>& prepare = {}) {
        // The test's own changes run last, so they can override these defaults. An empty function
        // is skipped, as calling one would throw.
        openMapAt(game, level, [level, &prepare](GameUser& user) {
            user.setShowingLevel(level);
            user.getGuideMarkerDic()[level] = 1;
            user.setGiftContinueSended(true);
            if (prepare) prepare(user);
        });
        dialog<GameStartAlert>();
    }

    /// Presses play, and waits until the new board takes moves.
    void play() {
        // An ASSERT that fails in here leaves only play(), and the calling test goes on.
        press(kPlayButton);
        // On a restart the old PlayLayer may still be there, so waiting for a PlayLayer alone
        // could end too early. The start dialog has to go first.
        ASSERT_TRUE(game.passUntil([this] { return !game.find<GameStartAlert>(); }));
        ASSERT_TRUE(game.waitFor<PlayLayer>());
        ASSERT_TRUE(board.settle());
    }

    // Sets the baseline for the tests that use it: any later count of kFullLives - 1 means that
    // nothing more was spent.
    void enterLevel() {
        openStartDialog(kLevel);
        play();
        ASSERT_EQ(gameUser().getTotalLives(), kFullLives - 1);
    }

    GameData& level() { return board.board(); }
    void makeMove() { ASSERT_TRUE(board.playAMove()); }

    void pause() {
        game.pressBackKey();
        dialog<PauseAlert>();
    }

    GameDriver game;
    LevelDriver board{game};
};

TEST_F(LevelDialogs, TwoQuickTapsOnPlaySpendOneLifeAndItIsSaved) {
    openStartDialog(kLevel);
    press(kPlayButton);
    // play() taps the button a second time. If both taps were taken, the saved count would be
    // kFullLives - 2.
    play();
    EXPECT_EQ(level().getLevel(), kLevel);

    game.kill();
    game.launch();
    EXPECT_EQ(gameUser().getTotalLives(), kFullLives - 1);
    EXPECT_GT(gameUser().getReviveTime(), 0);
}

TEST_F(LevelDialogs, TheStartDialogLightsTheRecordsStarsUpToThreeAndNoneForFewerThanNone) {
    // The two extremes check the clamping at both ends, and 2 is a plain record that must pass
    // through unchanged.
    const struct {
        int saved;
        int lit;
    } cases[] = {{std::numeric_limits<int>::min(), 0}, {2, 2}, {std::numeric_limits<int>::max(), 3}};
    for (const auto& [saved, lit] : cases) {
        game.kill();
        openStartDialog(kLevel, [saved = saved](GameUser& user) { user.getLevelInfos()[kLevel].setStar(saved); });
        int shown = 0;
        // Each lit star's picture adds 1 through its bool, so a record of 2 must find two pictures
        // ending in _on.png.
        for (const Sprite* each : game.findAll<Sprite>())
            shown +=
                each->getPictureName().starts_with("GameStartAlert/") && each->getPictureName().ends_with("_on.png");
        EXPECT_EQ(shown, lit) << "a record of " << saved << " stars";
    }
}

TEST_F(LevelDialogs, AnOpenerTakesNoTapsUntilItHasSlidBack) {
    openStartDialog(kLevel);
    // Without a life, the tap on play brings up BuyLiveAlert and not the level.
    gameUser().setTotalLives(0);
    press(kPlayButton);
    dialog<BuyLiveAlert>();
    // Gives the coming tap a life to spend. If the button took it during the slide, the count
    // would drop to 0 and not stay at 1.
    gameUser().setTotalLives(1);

    game.pressBackKey();
    ASSERT_TRUE(game.passUntil([this] { return game.findPicture(kPlayButton) != nullptr; }));
    // Short enough that BuyLiveAlert is still leaving, which the ASSERT after the tap confirms.
    game.pass(0.1f);
    press(kPlayButton);
    ASSERT_TRUE(game.find<BuyLiveAlert>()) << "the tap was meant to come during the slide";
    EXPECT_EQ(gameUser().getTotalLives(), 1);

    game.pass(1);
    play();
    EXPECT_EQ(gameUser().getTotalLives(), 0);
}

TEST_F(LevelDialogs, ChosenBoostersAreSpentAndSavedWithTheLife) {
    constexpr int kLevelWithAllBoosters = 22;
    openStartDialog(kLevelWithAllBoosters);
    // One booster's count serves as the baseline for all three, so they must start with equal
    // stock.
    const int stock = gameUser().getItemCount(kBoosterExtraMoves);
    for (const int id : {kBoosterExtraMoves, kBoosterStripeDots, kBoosterStripeDots, kBoosterColorDot})
        press(format("GameStartAlert/props_%d.png", id));
    press(kPlayButton);
    // Does not wait for the board as play() does: the game is killed as soon as this picture
    // shows, so the spending must have been saved by then.
    EXPECT_TRUE(game.passUntil([this] { return game.findPicture("MapLayerUI/mission5.png") != nullptr; }, 1));

    game.kill();
    game.launch();
    EXPECT_EQ(gameUser().getItemCount(kBoosterExtraMoves), stock - 1);
    EXPECT_EQ(gameUser().getItemCount(kBoosterStripeDots), stock) << "it was chosen and unchosen";
    EXPECT_EQ(gameUser().getItemCount(kBoosterColorDot), stock - 1);
    // Four taps leave two boosters chosen, since the second tap on kBoosterStripeDots undoes the
    // first.
    EXPECT_EQ(gameUser().getActivityTargetCounts(ActivityTaskTypeUseBoosters), 2);
}

TEST_F(LevelDialogs, ALostLevelIsRetriedForAnotherLife) {
    enterLevel();
    // With one move left, the next move uses up the level.
    level().setMoves(1);
    makeMove();
    game.pressBackKey();  // Declines to play on.
    dialog<FailAlert>();
    EXPECT_TRUE(game.findPicture("FailAlert/wrong.png"));
    EXPECT_EQ(gameUser().getCurrentLevel(), kLevel);

    press("FailAlert/retry_bg.png");
    EXPECT_EQ(dialog<GameStartAlert>().getLevel(), kLevel);
    play();
    // One life went on entering and one on the retry.
    EXPECT_EQ(gameUser().getTotalLives(), kFullLives - 2);
    // The single move set above must not carry over to the new board.
    EXPECT_EQ(level().getMoves(), level().getCfg().getLimit());
}

TEST_F(LevelDialogs, DecliningARetryAfterAWinLeadsToTheMap) {
    openStartDialog(5);
    play();
    // Shows the win dialog without playing to a win, with a score exactly on the two-star
    // threshold to test the edge.
    WinAlert::create(level().getCfg().getTwoStarScore(), false)->showOver(game.find<PlayLayer>());
    dialog<WinAlert>();
    EXPECT_TRUE(game.findPicture("WinAlert/bigstar_on.png")) << "a score equal to the threshold lights the star";

    press("WinAlert/retry.png");
    dialog<GameStartAlert>();
    game.pressBackKey();
    EXPECT_TRUE(game.waitFor<MapLayer>());
    // Only play() cost a life; opening the retry dialog and declining it cost none.
    EXPECT_EQ(gameUser().getTotalLives(), kFullLives - 1);
}

TEST_F(LevelDialogs, RestartingCostsALifeOnlyAfterTheFirstMove) {
    enterLevel();
    // Both rounds run in one game. The untouched board restarts for free and the count stays at
    // kFullLives - 1; after a move the restart brings it to kFullLives - 2.
    for (const bool moved : {false, true}) {
        if (moved) makeMove();
        pause();
        press(kRestartButton);
        dialog<GameStartAlert>();
        play();
        EXPECT_EQ(gameUser().getTotalLives(), kFullLives - (moved ? 2 : 1));
        EXPECT_FALSE(level().getPlayerStarted());
    }
}

TEST_F(LevelDialogs, QuittingBeforeTheFirstMoveRefundsTheLife) {
    enterLevel();
    pause();
    press(kQuitButton);
    ASSERT_TRUE(game.waitFor<MapLayer>());
    // enterLevel() saw one life missing, so a full count means that it was given back.
    EXPECT_EQ(gameUser().getTotalLives(), kFullLives);
}

TEST_F(LevelDialogs, QuittingAfterAMoveAsksFirstAndLosesTheLife) {
    enterLevel();
    makeMove();
    pause();
    press(kQuitButton);
    dialog<ExitAlert>();
    press("ExitAlert/menu.png");
    ASSERT_TRUE(game.waitFor<MapLayer>());
    // Leaves time for a start dialog to come up on the map, so that its absence means something.
    game.pass(3);
    EXPECT_EQ(gameUser().getTotalLives(), kFullLives - 1);
    EXPECT_FALSE(game.find<GameStartAlert>());
}

TEST_F(LevelDialogs, OneBackKeyOnTheExitDialogResumesTheLevel) {
    enterLevel();
    makeMove();
    pause();
    press(kQuitButton);
    dialog<ExitAlert>();

    game.pressBackKey();
    // Checked before time is passed on, so that a pause dialog coming back for a moment is caught
    // too.
    EXPECT_FALSE(game.find<PauseAlert>());
    game.pass(1);
    EXPECT_FALSE(game.find<AlertBase>());

    const int moves = level().getMoves();
    makeMove();
    EXPECT_EQ(level().getMoves(), moves - 1);
    pause();
    EXPECT_EQ(game.findAll<AlertBase>().size(), 1u) << "the scene has its back key again";
}

TEST_F(LevelDialogs, TheExitDialogOutlivesThePauseDialogThatIsSlidingItIn) {
    enterLevel();
    makeMove();
    pause();
    // Fetched before the tap and dismissed straight after it, while the exit dialog is still on
    // its way in.
    PauseAlert* opener = game.find<PauseAlert>();
    press(kQuitButton);
    opener->dismiss(false);

    dialog<ExitAlert>();
    game.pressBackKey();
    game.pass(1);
    EXPECT_FALSE(game.find<AlertBase>());
}

TEST_F(LevelDialogs, ThePauseDialogSwitchesMusicAndSoundApart) {
    enterLevel();
    pause();
    // The pictures are named for the present state: tapping btn_music_on turns the music off, and
    // btn_music_off then turns it on.
    press("PauseAlert/btn_music_on.png");
    EXPECT_FALSE(appSetting().getIsBackgroundSoundOn());
    EXPECT_TRUE(appSetting().getIsEffectSoundOn());
    press("PauseAlert/btn_sound_on.png");
    press("PauseAlert/btn_music_off.png");
    EXPECT_TRUE(appSetting().getIsBackgroundSoundOn());
    EXPECT_FALSE(appSetting().getIsEffectSoundOn());
}

TEST_F(LevelDialogs, ABoosterIsIntroducedOnceAndComesChosen) {
    game.launch();
    // Taken from the configuration, so the test follows a change of the unlock level.
    const int unlockLevel = GameConfig::sharedInstance().getBooster(kBoosterExtraMoves)->getUnlockLevel();
    const int stock = gameUser().getItemCount(kBoosterExtraMoves);
    openStartDialog(unlockLevel);
    ASSERT_TRUE(game.waitFor<GuideBoosterLayer>());

    press(kPlayButton);
    ASSERT_TRUE(game.find<GuideBoosterLayer>()) << "the first touch only completes the text";
    EXPECT_FALSE(game.find<GuideBoosterLayer>()->isTyping());
    press(kPlayButton);
    EXPECT_FALSE(game.find<GuideBoosterLayer>());
    // The guide took both taps on play, so no level was started and no life spent.
    EXPECT_EQ(gameUser().getTotalLives(), kFullLives);

    play();
    // The booster was never tapped, so its use here, and the 5 extra moves, show that it came
    // already chosen.
    EXPECT_EQ(gameUser().getItemCount(kBoosterExtraMoves), stock - 1);
    EXPECT_EQ(level().getMoves(), level().getCfg().getLimit() + 5);

    // The introduction must be remembered across a restart. The second time neither the guide nor
    // the choice comes by itself, and the player has to tap the booster.
    game.kill();
    openStartDialog(unlockLevel);
    game.pass(2);
    EXPECT_FALSE(game.find<GuideBoosterLayer>());
    EXPECT_FALSE(dialog<GameStartAlert>().getItem1Checked());
    press("GameStartAlert/props_1.png");
    EXPECT_TRUE(dialog<GameStartAlert>().getItem1Checked());
}

TEST_F(LevelDialogs, AFailedShareClosesByItselfAndASuccessWaitsToBeClaimed) {
    enterLevel();
    // The failure goes first because it closes by itself, which leaves only the success dialog for
    // the claim after the loop.
    for (const bool success : {false, true}) {
        ShareResultAlert::create(success, SocialResultAlertTypeShare)->showInNode(game.find<PlayLayer>(), true);
        game.pass(2);
        EXPECT_EQ(game.find<ShareResultAlert>() != nullptr, success);
    }
    press("ShareResultAlert/btn_sharebonus.png");
    game.pass(1);
    EXPECT_FALSE(game.find<ShareResultAlert>());
}

}  // namespace
