/// The splash, the title, the loading scene, and the map from its first level to its last.

#include "GameLayer/MapLayer/LoadingLayer.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine/core/Text.h"
#include "engine/time/Clock.h"
#include "tools/driver/Routes.h"
#include "tools/screens/Screens.h"

namespace {

// The number is padded to three digits, so that the names sort in level order: map-015 comes
// before map-107.
Screen mapAt(int level) {
    return {engine::format("map-%03d", level), [level](GameDriver& game) { openMapAt(game, level); }};
}

void showSplash(GameDriver& game) {
    game.launch();
    // A single step and no waiting, since the splash is the first thing to show and would give way
    // to the title.
    game.step();
}

void showTitle(GameDriver& game) {
    game.launchAtLevel(2);
    // Waits for the layer itself, as the time it takes to arrive is not fixed; the 1.5 seconds are
    // counted from there.
    game.waitFor<MainLayer>();
    game.pass(1.5f);
}

void showLoading(GameDriver& game) {
    game.launchAtLevel(2);
    // Hands over the function that makes the scene, not a scene, so it is made only when the
    // driver is ready for it.
    game.skipTo(LoadingLayer::scene);
}

void showCountdownsAndBanner(GameDriver& game) {
    // The service and the player are changed during the opening, so the map is built from these
    // values. `game` can be captured by reference because the callback is used within this call.
    openMapAt(game, 12, [&game](GameUser& user) {
        game.java().setService("banner", "success");
        user.setTotalCoins(12345);
        user.setTotalLives(2);
        // Measured from the game's own clock and not the machine's, so the countdown stands at the
        // same point in every run.
        user.setLastVideoRewardTime(engine::shared<engine::Clock>().now() - 600);
    });
    game.pass(1);
}

void showTopOfMap(GameDriver& game) {
    openMapAt(game, 107);
    for (int drag = 0; drag < 2; ++drag) {
        // Each drag covers six tenths of the window's height, too little to reach the top in one
        // go. The two seconds after it let the map come to rest before the next begins.
        game.drag(engine::winSize().at({0.7f, 0.7f}), engine::winSize().at({0.7f, 0.1f}));
        game.pass(2);
    }
}

/// One mission under way, and one completed.
void showMissionTips(GameDriver& game) {
    openMapAt(game, 12);
    // Setting the count to the mission's own target completes it, whatever that target is. The
    // booster mission is left as it was and serves as the one under way.
    gameUser().setActivityTargetCounts(ActivityTaskTypePlayLevels,
                                       gameUser().getActivityTargetNums(ActivityTaskTypePlayLevels));
    game.find<MapLayer>()->showActivityTips({ActivityTaskTypeUseBoosters, ActivityTaskTypePlayLevels});
    game.pass(0.8f);
}

const Screens kScreens{
    {"splash", showSplash},
    {"title", showTitle},
    {"loading", showLoading},
    {"map-countdowns", showCountdownsAndBanner},
    {"map-tips", showMissionTips},
    {"map-tutorial",
     [](GameDriver& game) { openMapAt(game, 3, [](GameUser& user) { user.setChallengeItemGuideed(false); }); }},
    mapAt(1),
    mapAt(15),
    mapAt(30),
    mapAt(45),
    mapAt(60),
    mapAt(75),
    mapAt(88),
    mapAt(90),
    mapAt(36),
    mapAt(89),
    mapAt(107),
    {"map-top", showTopOfMap},
};

}  // namespace
