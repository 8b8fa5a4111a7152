/// The play scene: its boards, its banners and effects, its tutorial, and the continue dialog.

#include <stdexcept>

#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "tools/driver/LevelDriver.h"
#include "tools/screens/Screens.h"

namespace {

using Prepare = std::function<void(GameUser&)>;

// Cells are numbered along the rows: adding 1 moves to the next column, and adding `kColumnCount`
// to the next row. The effects below are placed around this cell in that way.
constexpr int kMiddleCell = 40;
/// The first on which every booster is unlocked.
constexpr int kPlainLevel = 28;

// Returns as soon as the level has been entered, without waiting for the board to come to rest. A
// caller that needs a still board calls `settle` on the driver it gets back.
LevelDriver enter(GameDriver& game, int level, const Prepare& prepare = {}) {
    game.launchAtLevel(level, prepare);
    LevelDriver play(game);
    play.enter();
    return play;
}

Screen board(int level) {
    return {"play-board-" + std::to_string(level), [level](GameDriver& game) {
                // The move is made by the driver, and the two seconds let its effects die away
                // before the picture.
                LevelDriver play = LevelDriver::startAt(game, level);
                play.playAMove();
                game.pass(2);
            }};
}

// Needs the config to be loaded, so it can only be called once a game is launching, not while the
// catalogue is being built.
int firstLevelOf(LevelType type) {
    for (const auto& [level, cfg] : GameConfig::sharedInstance().getAllLevelCfgs())
        if (cfg->getLevelType() == type) return level;
    throw std::runtime_error("no level has that kind of goal");
}

Screen goal(const std::string& name, LevelType type) {
    return {"play-goal-" + name, [type](GameDriver& game) {
                // The player's progress stays at `kPlainLevel`, while the level actually played
                // becomes the first with this goal. The lookup sits inside the callback because
                // the config is not there yet when `goal` itself is called.
                enter(game, kPlainLevel, [type](GameUser& user) { user.setPlayingLevel(firstLevelOf(type)); });
                game.pass(1);
            }};
}

Screen tutorial(int level) {
    return {"play-tutorial-" + std::to_string(level), [level](GameDriver& game) {
                enter(game, level).settle();
                game.pass(1.5f);
            }};
}

/// The tutorial of the level once the player has followed its first steps.
Screen tutorialStep(int level, int stepsFollowed) {
    // The name counts the steps from 1, so it gives the step on show and not those followed: level
    // 3 after two steps is play-tutorial-3-3.
    return {"play-tutorial-" + std::to_string(level) + "-" + std::to_string(stepsFollowed + 1),
            [level, stepsFollowed](GameDriver& game) {
                LevelDriver play = enter(game, level);
                play.settle();
                // Each round gives the step time to appear, follows it, and waits for the board to
                // settle, because the next step can only be followed on a still board. The last
                // wait does the same for the step that is to be shown.
                for (int step = 0; step < stepsFollowed; ++step) {
                    game.pass(1.5f);
                    play.followTutorial();
                    game.pass(1);
                    play.settle();
                }
                game.pass(1.5f);
            }};
}

/// A moment after something has been set off on a board at rest.
Screen moment(const std::string& name, float seconds, std::function<void(LevelDriver&)> setOff) {
    return {"play-" + name, [seconds, setOff = std::move(setOff)](GameDriver& game) {
                LevelDriver play = LevelDriver::startAt(game, kPlainLevel);
                setOff(play);
                game.pass(seconds);
            }};
}

Screen booster(const std::string& name, BoosterID id, float seconds) {
    return moment(name, seconds, [id](LevelDriver& play) {
        // The booster has to be armed first, or the tap would count as an ordinary touch on the
        // cell.
        play.armBooster(id);
        play.tapCell(kMiddleCell);
    });
}

Screen offer(const std::string& name, ContinueAlertType type, bool isFree) {
    return moment("continue-" + name, 2, [=](LevelDriver& play) {
        // The flag records that the free continue has been given away, so it is the reverse of
        // `isFree`: false leaves the free offer open, true makes the dialog ask for payment.
        gameUser().setGiftContinueSended(!isFree);
        gameUser().setTotalLives(kFullLives - 1);
        play.scene().dialogs().showContinueAlert(type);
    });
}

// Calls the effects directly, so no chain, ice or puzzle piece has to be on the board. The cells
// are two columns to either side of the middle and two rows away from it, which keeps the effects
// apart.
void shatterObstacles(LevelDriver& play) {
    BoardEffects& effects = play.scene().effects();
    effects.showChainDisEffect(kMiddleCell - 2);
    effects.showFrozenDisEffect(kMiddleCell + 2);
    effects.showPuzzleDisEffect(kMiddleCell + 2 * kColumnCount);
}

void firePairsOfSpecials(LevelDriver& play) {
    // One row to one side of the middle and three rows to the other, so that both effects can be
    // seen in one picture.
    play.scene().effects().showBigbombEffect(kMiddleCell - kColumnCount, kDotPurple);
    play.scene().effects().showBigLine(kMiddleCell + 3 * kColumnCount, kDotRed, kDotExtRow);
}

const Screens kScreens{
    board(1),
    board(15),
    board(26),
    board(31),
    board(43),
    board(58),
    board(65),
    board(86),
    board(107),
    goal("score", kLevelTypeScore),
    goal("ice", kLevelTypeIce),
    goal("keys", kLevelTypeKey),
    goal("dots", kLevelTypeCollect),
    tutorial(1),
    tutorial(7),
    tutorial(11),
    tutorialStep(3, 2),
    tutorialStep(7, 1),
    tutorialStep(7, 2),
    tutorialStep(11, 1),
    {"play-chosen-boosters",
     [](GameDriver& game) {
         enter(game, kPlainLevel, [](GameUser& user) {
             // Booster ids start at 1, so the loop includes the count itself. The boosters are
             // checked before the level is entered, which is when the chosen ones are put to use.
             for (int id = 1; id <= kPreLevelBoosterCount; ++id) user.setPreItemChecked(id, true);
         });
         game.pass(2.6f);
     }},
    moment("armed", 0.9f, [](LevelDriver& play) { play.armBooster(kBoosterBomb); }),
    booster("crayon", kBoosterCrayon, 0.25f),
    booster("bomb", kBoosterBomb, 0.15f),
    booster("rocket", kBoosterRocket, 0.1f),
    moment("shatter", 0.25f, shatterObstacles),
    moment("pairs", 0.2f, firePairsOfSpecials),
    moment("praise", 0.5f,
           [](LevelDriver& play) {
               play.scene().banners().showCombo(7);
               play.scene().banners().showGood(7);
               play.scene().showActivityTips({ActivityTaskTypeUseBoosters, ActivityTaskTypePlayLevels});
           }),
    moment("praise-good", 0.5f, [](LevelDriver& play) { play.scene().banners().showGood(3); }),
    moment("praise-nice", 0.5f, [](LevelDriver& play) { play.scene().banners().showGood(4); }),
    moment("five-moves", 0.4f,
           [](LevelDriver& play) {
               // The banner does not touch the count of moves. The board is set to 5 and the
               // display refreshed, so that the number on show agrees with the banner.
               play.board().setMoves(5);
               play.scene().refreshUI();
               play.scene().banners().showLast5Text();
           }),
    moment("no-match", 0.4f, [](LevelDriver& play) { play.scene().banners().showNomatch(false); }),
    moment("end-bonus", 0.4f, [](LevelDriver& play) { play.scene().banners().showLastBouns(); }),
    moment("you-win", 0.4f, [](LevelDriver& play) { play.scene().banners().showYouWin(); }),
    moment("restart", 1, [](LevelDriver& play) { play.scene().showRestartBar(); }),
    offer("free", kContinueAlertOutOfMoves, true),
    offer("out-of-moves", kContinueAlertOutOfMoves, false),
    offer("so-close", kContinueAlertCloseToWin, false),
};

}  // namespace
