// A new install played through the levels by touches alone.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameLayer/Alert/AlertBase.h"
#include "GameLayer/Alert/Level/GuideBoosterLayer.h"
#include "GameLayer/Common/Guide/GuideNewLayer.h"
#include "GameLayer/MapLayer/Levels/LevelButton.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "tools/driver/LevelDriver.h"
#include "tools/player/Players.h"

using namespace engine;

namespace {

/// A patient player, who buys nothing, closes whatever is offered and waits for lives.
class WholeGame : public testing::Test {
protected:
    // Each turn of the inner loop is one carryOn: a look at the screen and at most one answer to
    // it. A new install has to open straight in a level, not on the map.
    void playThrough(int lastLevel) {
        constexpr double kLongestOnALevel = 6 * 3600;
        game.launch();
        game.waitFor<PlayLayer>();
        for (int number = 1; number <= lastLevel; ++number) {
            // Set anew for each level, 21,600 seconds ahead; once it has passed, the assertion
            // below names the level that held the player up.
            const double deadline = game.secondsPlayed() + kLongestOnALevel;
            while (!gameUser().hasPassed(number) && game.secondsPlayed() < deadline) carryOn();
            ASSERT_TRUE(gameUser().hasPassed(number)) << "level " << number;
            ASSERT_EQ(game.warnings(), std::vector<std::string>{}) << "level " << number;
            game.clearLog();
        }
        // The last level can count as passed while its closing dialogs are still open, so up to
        // 300 more steps lead back to the map.
        for (int step = 0; step < 300 && !game.find<MapLayer>(); ++step) carryOn();
        ASSERT_TRUE(game.find<MapLayer>());

        // Killing and launching again shows that the progress was stored, not just held in memory.
        game.kill();
        game.launch();
        EXPECT_TRUE(gameUser().hasPassed(lastLevel));
        EXPECT_FALSE(gameUser().getRecharged());
        EXPECT_EQ(game.warnings(), std::vector<std::string>{});
    }

private:
    // The order matters: guides and dialogs lie over a map or level that would still be found, so
    // they are looked for first.
    void carryOn() {
        game.pass(0.5f);
        if (shared<Director>().isChangingScene()) return;
        if (game.find<GuideNewLayer>() || game.find<GuideBoosterLayer>()) return game.tap(winSize().centre());
        if (const AlertBase* dialog = game.find<AlertBase>()) return answer(*dialog);
        if (game.find<MapLayer>()) return chooseLevel();
        if (game.find<PlayLayer>()) takeTurn();
    }

    void answer(const AlertBase& dialog) {
        if (!dialog.isEnabled() || !dialog.getMenu()->isTouchEnabled()) return;
        if (game.tapPicture("WinAlert/next_en.png") || game.tapPicture("WelcomeGiftAlert/btn_bg.png")) return;
        // Without lives this is passed over and the back key closes the dialog, which lets
        // chooseLevel wait for new lives.
        if (gameUser().getTotalLives() > 0 && game.tapPicture("GameStartAlert/btn_play.png")) return;
        game.find<GuideOverlay>() ? takeFreeMoves(dialog) : game.pressBackKey();
    }

    /// The first offer of more moves cannot be refused: its tutorial leaves only that button.
    void takeFreeMoves(const AlertBase& offer) {
        const auto width = [](const Node* button) { return button->getContentSize().width; };
        // The button is picked as the widest child of the menu.
        game.tap(*std::ranges::max(offer.getMenu()->getChildren(), {}, width));
    }

    void chooseLevel() {
        // Moves the clock on by the time that all the lives take to return; a later step then
        // chooses the level.
        if (gameUser().getTotalLives() == 0) return GameDriver::jumpClock(kFullLives * kSecondsPerLife);
        // Something may open over the map in these two seconds, hence the second look before
        // tapping.
        game.pass(2);
        if (game.find<AlertBase>() || game.find<GuideNewLayer>()) return;
        for (const LevelButton* button : game.findAll<LevelButton>())
            if (button->getLevel() == gameUser().getCurrentLevel()) return game.tap(*button);
    }

    void takeTurn() {
        // A tutorial's move takes the place of the player's own, and nothing is swapped while the
        // touch gate is closed.
        if (level.followTutorial() || !level.scene().touchGate().isOpen()) return;
        level.swap(chooseMove(PlayerKind::Greedy, GameDataManager::shareGameDataManager(), m_chance));
        level.settle();
    }

    GameDriver game;
    LevelDriver level{game};
    // The fixed seed gives the same sequence of random numbers in each run.
    std::mt19937 m_chance{1};
};

TEST_F(WholeGame, ANewPlayerGetsThroughTheFirstDozenLevels) {
    playThrough(12);
}

/// The long form; see docs/testing.md.
TEST_F(WholeGame, DISABLED_ANewPlayerGetsThroughEveryLevel) {
    playThrough(kLastLevel);
}

}  // namespace
