/// The dialogs before, during and after a level, and those that welcome the player to the next.

#include <stdexcept>

#include "GameLayer/Alert/Gifts/ShareResultAlert.h"
#include "GameLayer/Alert/Gifts/WelcomeGiftAlert.h"
#include "GameLayer/Alert/Gifts/WelcomeItemAlert.h"
#include "GameLayer/Alert/Level/ExitAlert.h"
#include "GameLayer/Alert/Level/FailAlert.h"
#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Alert/Level/PauseAlert.h"
#include "GameLayer/Alert/Level/WinAlert.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "tools/driver/LevelDriver.h"
#include "tools/driver/Routes.h"
#include "tools/screens/Screens.h"

using namespace engine;

namespace {

// Time for a dialog to come to rest. The win and fail dialogs are given twice as long, 8 seconds.
constexpr float kSettlingSeconds = 4;

/// Launches, and gives the last level of the type, where the numbers are longest.
int launchForType(GameDriver& game, LevelType type) {
    // The launch has to come before the lookup, which reads the levels from the game's config.
    game.launch();
    // Zero stands for no match. Each match replaces the one before, so the result is the highest
    // level as long as the map is walked in rising order.
    int last = 0;
    for (const auto& [level, cfg] : GameConfig::sharedInstance().getAllLevelCfgs())
        if (cfg->getLevelType() == type) last = level;
    if (last == 0) throw std::runtime_error("there is no level of that type");
    return last;
}

// The layer is dereferenced at once, so `openMapAt` must have left a `MapLayer` in place.
MapLayer& mapAt(GameDriver& game, int level) {
    openMapAt(game, level);
    return *game.find<MapLayer>();
}

// The driver is a temporary that ends with this statement; callers get only the scene it reached
// and work on that directly.
PlayLayer& playAt(GameDriver& game, int level) {
    return LevelDriver::startAt(game, level).scene();
}

void show(GameDriver& game, Layer& scene, Dialog* dialog, float seconds = kSettlingSeconds) {
    dialog->showOver(&scene);
    game.pass(seconds);
}

// Takes a function and not a finished dialog, because an argument would be created before the map
// is up. This way `create` runs only once `mapAt` has returned.
void showOnMap(GameDriver& game, const std::function<Dialog*()>& create, float seconds = kSettlingSeconds) {
    MapLayer& map = mapAt(game, 2);
    show(game, map, create(), seconds);
}

void showStart(GameDriver& game, LevelType type) {
    const int level = launchForType(game, type);
    // The map is opened one level further on, so that the level in the dialog is one the player
    // has already passed. Nothing follows `kLastLevel`, so there the map stays at the level
    // itself.
    MapLayer& map = mapAt(game, std::min(level + 1, kLastLevel));
    // Adding the negative of what the player holds brings the count to zero: with 3 in hand, -3 is
    // added. It has to happen before the dialog is created.
    gameUser().addItemCount(kBoosterColorDot, -gameUser().getItemCount(kBoosterColorDot));
    show(game, map, GameStartAlert::create(level));
    press(game, "GameStartAlert/props_1.png");
}

// Map and dialog both use the level at which the booster unlocks, so the player meets it there for
// the first time. The level comes from the config, hence the launch before anything else.
void showBoosterTutorial(GameDriver& game, BoosterID booster) {
    game.launch();
    const int level = GameConfig::sharedInstance().getBooster(booster)->getUnlockLevel();
    MapLayer& map = mapAt(game, level);
    show(game, map, GameStartAlert::create(level));
}

/// With `coins`, the level's three stars are worth them, and the dialog lists them among the rewards.
void showWin(GameDriver& game, int level, int stars, bool newRecord, int coins = 0) {
    PlayLayer& play = playAt(game, level);
    // `stars` runs from 1 to 3 and the array from 0, so two stars read entry 1. The score lands
    // 240 above that star's threshold.
    const int score = play.getLevelCfg().getStars().at(stars - 1).score + 240;
    if (coins > 0) {
        // The level is copied, changed and handed back to the config as a whole. Only the last
        // star is given coins. This must be done before `WinAlert::create`, so that the dialog
        // finds the new reward in place.
        LevelCfg rewarding = play.getLevelCfg();
        std::array<StarCfg, 3> worth = rewarding.getStars();
        worth.back().coins = coins;
        rewarding.setStars(worth);
        GameConfig::sharedInstance().setLevelCfg(level, std::move(rewarding));
    }
    WinAlert* win = WinAlert::create(score, coins > 0);
    win->setNewRecord(newRecord);
    show(game, play, win, 2 * kSettlingSeconds);
}

void showFail(GameDriver& game, LevelType type) {
    PlayLayer& play = playAt(game, launchForType(game, type));
    GameData& level = play.getGameData();
    // A level played for score is lost by staying 120 below the first star. The other types get
    // 120 above it, so that their goals alone are the reason for failing.
    level.setScore(play.getLevelCfg().getOneStarScore() + (type == kLevelTypeScore ? -120 : 120));
    // A single goal misses by 3, so a need of 20 counts 17. With several goals the first is met
    // and each further one misses by one more: needs of 20, 15 and 10 count 20, 14 and 8. The
    // lower bound of zero covers needs smaller than the shortfall. Every goal must already have an
    // entry in the counts, because the result of `find` is written through directly.
    int shortfall = level.getTargetNeeds().size() > 1 ? 0 : 3;
    for (const auto& [goal, need] : level.getTargetNeeds())
        *level.getTargetCounts().find(goal) = std::max(0, need - shortfall++);
    play.showCoinInfo();
    show(game, play, FailAlert::create(level.getScore(), level), 2 * kSettlingSeconds);
}

void showPause(GameDriver& game) {
    PlayLayer& play = playAt(game, 5);
    // Both changes are made before the dialog is created, so that it is built with them in place.
    // The sound setting belongs to the application and not to the dialog, so it stays off for what
    // follows, `showExit` included.
    play.getGameData().setPlayerStarted(true);
    appSetting().setIsBackgroundSoundOn(false);
    show(game, play, PauseAlert::create());
}

// Reaches the exit dialog by way of the pause dialog and its button, whereas `showRestart` creates
// an `ExitAlert` itself.
void showExit(GameDriver& game) {
    showPause(game);
    press(game, "PauseAlert/btn_help.png");
}

void showRestart(GameDriver& game) {
    PlayLayer& play = playAt(game, 5);
    ExitAlert* exit = ExitAlert::create();
    // Set before the dialog is shown, so that it never appears in its other form.
    exit->setIsRestart(true);
    show(game, play, exit);
    press(game, "ExitAlert/icon_menu.png", kSettlingSeconds);
}

void showSocialResult(GameDriver& game, bool success, SocialResultAlertType type) {
    // One second instead of the usual four. The two values are captured by copy, since the lambda
    // is called from within `showOnMap`.
    showOnMap(
        game, [=] { return ShareResultAlert::create(success, type); }, 1);
}

// Helpers that take more than the driver are wrapped in a lambda that fixes their arguments; the
// others are listed as they are. Both kinds run only when the screen is brought up.
const Screens kScreens{
    {"start-score", [](GameDriver& game) { showStart(game, kLevelTypeScore); }},
    {"start-collect", [](GameDriver& game) { showStart(game, kLevelTypeCollect); }},
    {"start-ice", [](GameDriver& game) { showStart(game, kLevelTypeIce); }},
    {"start-key", [](GameDriver& game) { showStart(game, kLevelTypeKey); }},
    {"start-tutorial-moves", [](GameDriver& game) { showBoosterTutorial(game, kBoosterExtraMoves); }},
    {"start-tutorial-stripes", [](GameDriver& game) { showBoosterTutorial(game, kBoosterStripeDots); }},
    {"start-tutorial-rainbow", [](GameDriver& game) { showBoosterTutorial(game, kBoosterColorDot); }},
    {"pause", showPause},
    {"pause-exit", showExit},
    {"exit-restart", showRestart},
    {"win", [](GameDriver& game) { showWin(game, 5, 2, false); }},
    {"win-record", [](GameDriver& game) { showWin(game, kLastLevel, 3, true); }},
    {"win-coins", [](GameDriver& game) { showWin(game, kLastLevel, 3, false, 100); }},
    {"fail-score", [](GameDriver& game) { showFail(game, kLevelTypeScore); }},
    {"fail-collect", [](GameDriver& game) { showFail(game, kLevelTypeCollect); }},
    {"fail-ice", [](GameDriver& game) { showFail(game, kLevelTypeIce); }},
    {"fail-key", [](GameDriver& game) { showFail(game, kLevelTypeKey); }},
    {"social-shared", [](GameDriver& game) { showSocialResult(game, true, SocialResultAlertTypeShare); }},
    {"social-not-shared", [](GameDriver& game) { showSocialResult(game, false, SocialResultAlertTypeShare); }},
    {"social-invited", [](GameDriver& game) { showSocialResult(game, true, SocialResultAlertTypeInvite); }},
    {"social-not-invited", [](GameDriver& game) { showSocialResult(game, false, SocialResultAlertTypeInvite); }},
    {"welcome-gift", [](GameDriver& game) { showOnMap(game, WelcomeGiftAlert::create); }},
    {"welcome-booster",
     [](GameDriver& game) { showOnMap(game, [] { return WelcomeItemAlert::create(kBoosterBomb); }); }},
};

}  // namespace
