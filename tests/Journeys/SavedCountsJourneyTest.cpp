// Saves whose counts stand at an int's limits, played through the screens and the call-backs that change those counts.
#include <gtest/gtest.h>

#include <jni.h>

#include <limits>

#include "GameLayer/Alert/Gifts/VideoGift.h"
#include "GameLayer/Alert/Gifts/WelcomeGiftAlert.h"
#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Alert/Level/PauseAlert.h"
#include "GameLayer/Alert/Settings/RateAlert.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "IAP/IAPCallback.h"
#include "Model/GameData/Config/IAPConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "ZTKit/Platform/ZTPointWallHandler.h"
#include "engine/services/NotificationCenter.h"
#include "tests/support/PlantedSave.h"
#include "tools/driver/LevelDriver.h"
#include "tools/driver/Routes.h"

using namespace engine;
using namespace zentar;

/// What the Java layer calls when the player puts off the system's rate prompt.
extern "C" void Java_com_zentar_Lumentide_ZTJniHelper_didPressRateLaterButton(JNIEnv*, jclass);

namespace {

// The planted saves in the first two tests spell these limits out as 2147483647 and -2147483648,
// so the whole file counts on an int of 32 bits.
constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();
/// Far from either limit, so that every change shows.
constexpr int kWithin = 1000;
// Launch, map, start dialog and lesson marker share this one level, so the lesson that is marked
// as seen belongs to the level that is then entered.
constexpr int kLevel = 9;
/// The most games that the rate prompt is put off by.
constexpr int kLatestRatePrompt = 20;

// Starts from a save that holds nothing but the lowest number of lives, so the launch goes
// straight into a level and spends a life on the way. One less than -2147483648 would wrap round
// to 2147483647; the count has to stay where it is instead.
TEST(SavedCounts, TheFirstStartSpendsALifeFromTheLowestAndSavesTheLowest) {
    GameDriver game;
    plantSave(game.dataFolder(), R"({"gameUser":{"CodingClass":"ZTCoder","CodingValue":{"TotalLives":-2147483648}}})");
    game.launch();
    ASSERT_TRUE(game.waitFor<PlayLayer>());

    // Killing and launching again drops what is in memory, so the checks below read what reached
    // the save.
    game.kill();
    game.launch();
    // The planted lives already equal the expected ones, so the next check alone would also pass
    // if nothing had been written. The cleared marker rules that out.
    EXPECT_FALSE(gameUser().getFirstStartGameMarker()) << "the save was written after the first start";
    EXPECT_EQ(gameUser().getTotalLives(), std::numeric_limits<int>::min());
}

// The gift is added to a count that has no room left. The marker at 0 makes this launch stop at
// the main screen, and the way to the gift leads from there through the play button to the map.
TEST(SavedCounts, TheWelcomeGiftOnTopOfTheMostCoinsSavesTheMost) {
    GameDriver game;
    plantSave(game.dataFolder(), R"({"gameUser":{"CodingClass":"ZTCoder","CodingValue":{"TotalCoins":2147483647,
        "FirstStartGameMarker":0,"CurrentLevel":2,"LastDailyRewardTime":1e11}}})");
    game.launch();
    ASSERT_TRUE(game.waitFor<MainLayer>());
    press(game, "MainLayerUI/btn_play.png");
    ASSERT_TRUE(game.waitFor<MapLayer>());
    ASSERT_TRUE(game.waitFor<WelcomeGiftAlert>());

    game.kill();
    game.launch();
    // As with the lives above, the planted coins equal the expected ones. Only the gift's own
    // marker tells a save made after the gift from the planted one.
    EXPECT_TRUE(gameUser().getGiftCoinSended()) << "the save was written after the gift";
    EXPECT_EQ(gameUser().getTotalCoins(), std::numeric_limits<int>::max());
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

/// Where a change is made: some need the scene that offers them.
enum class Where { Anywhere, Map, Level };

/// A save with every count at one value, dated when the game starts so that loading neither refills the video gifts
/// nor clears the missions' counters, and with no life on its way back.
void startWithEveryCountAt(GameDriver& game, int count, Where where) {
    // Each entry ends in a comma, which is valid JSON because the template below puts
    // ActivityTargetCounts straight after the last of them.
    std::string counts;
    for (const char* key : {"TotalCoins", "TotalLives", "PreItem1Count", "PreItem2Count", "PreItem3Count", "Item1Count",
                            "Item2Count", "Item3Count", "Item4Count", "VideoAvailableCount", "DailyRewardStep"})
        counts += format(R"("%s": %d, )", key, count);
    const double today = GameDriver::kDefaultStartTime;
    // The arguments must stay in the order of the placeholders: the list of counts, two mission
    // counters, three times, then the two counts of appInfo, which is an object of its own beside
    // gameUser. A wrong key here would show up in the test's check that each count starts at the
    // planted value.
    plantSave(game.dataFolder(), format(R"({"gameUser": {"CodingClass": "ZTCoder", "CodingValue": {%s
                  "ActivityTargetCounts": {"1": %d, "5": %d},
                  "ReviveTime": %.0f, "LastVideoRewardTime": %.0f, "LastRefreshActivityCountsTime": %.0f}},
                  "appInfo": {"CodingClass": "ZTCoder",
                      "CodingValue": {"showRatePlayTimes": %d, "playGameTimes": %d}}})",
                                        counts.c_str(), count, count, today, today, today, count, count));
    // Anywhere swaps the launched screen for a bare scene, so that no map or level is there to
    // change a count by itself. The other two leave the player on the screen whose buttons or
    // listeners the case needs.
    switch (where) {
        case Where::Anywhere: game.launchAtLevel(kLevel); return game.skipTo([] { return Scene::create(); });
        case Where::Map: return openMapAt(game, kLevel);
        case Where::Level: {
            // With the level's lesson seen, so that it can be paused.
            game.launchAtLevel(kLevel, [](GameUser& user) { user.getGuideMarkerDic()[kLevel] = 1; });
            LevelDriver level(game);
            level.enter();
            // Throwing ends the test at the cause; otherwise the case would go on to press buttons
            // of a level that never began and fail with a misleading count.
            if (!level.settle()) throw std::runtime_error("the level does not start");
            return;
        }
    }
}

// Reports the purchase as completed through the store's call-back, so the reward takes the path of
// a real transaction without a shop on screen. A missing product throws before its identifier is
// read.
void purchase(const IAPProductCfg* product) {
    if (!product) throw std::runtime_error("no such product");
    IAPCallback::didCompleteTransaction(product->getProductId(), "limit");
}

// Runs a table of changes, each of them twice: once from 1000, to show that the change has its
// normal size, and once from the limit it pushes towards, to show that it stops there. Without the
// first run, a change that did nothing at all would pass for one that stops.
TEST(SavedCounts, EachChangeStopsAtTheLimitInsteadOfWrappingRound) {
    // Holds a getter rather than a value, because a count is read twice: before the change and
    // again after the game has been started anew.
    struct Count {
        const char* name;
        std::function<int()> get;
    };
    const Count coins{"coins", [] { return gameUser().getTotalCoins(); }};
    const Count lives{"lives", [] { return gameUser().getTotalLives(); }};
    const Count bombs{"bombs", [] { return gameUser().getItemCount(kBoosterBomb); }};
    const Count firstBoosters{"first boosters of a level", [] { return gameUser().getPreItem1Count(); }};
    const Count videos{"video gifts", [] { return gameUser().getVideoAvailableCount(); }};
    const Count step{"daily bonus step", [] { return gameUser().getDailyRewardStep(); }};
    const Count wins{"levels won today", [] { return gameUser().getActivityTargetCounts(ActivityTaskTypeWinLevels); }};
    const Count boostersUsed{"boosters used today",
                             [] { return gameUser().getActivityTargetCounts(ActivityTaskTypeUseBoosters); }};
    const Count games{"games before the rate prompt", [] { return appInfo().getShowRatePlayTimes(); }};
    const Count played{"games since the rate prompt", [] { return appInfo().getPlayGameTimes(); }};
    // The video gift draws lives or coins and how many: under the first seed it draws 2 lives, under the second 15
    // coins.
    constexpr std::uint32_t kDrawsLives = 1;
    constexpr std::uint32_t kDrawsCoins = 2;
    // Builds a change that draws from a fixed seed. The seed is captured by value since the
    // returned function outlives this call, and the detour is a local of that function, so it
    // lasts for the one gift.
    const auto givesUnder = [](std::uint32_t seed) {
        return [seed](GameDriver&) {
            const ZTRandomHelper::Detour draws(seed);
            VideoGift::give();
        };
    };
    // The configuration's first day gives 10 coins, and its second a life.
    constexpr int kDayOfCoins = 0;
    constexpr int kDayOfLives = 1;
    // Sets the step itself, overriding the planted one, because the step picks the reward. That is
    // why the expected step is the same from either start: day 0 leads to 1, and day 1 leads to 2.
    const auto claimsDay = [](int day) {
        return [day](GameDriver&) {
            gameUser().setDailyRewardStep(day);
            gameUser().claimDailyBonus();
        };
    };
    // Each makes its change as the game does, and names the counts that it changes with what they are from within the
    // limits and from the limit.
    struct To {
        // A count that moves away from the limit has its ordinary result in both columns. A video
        // gift at the most coins leaves the coins at kMost but still takes one video, giving kMost
        // - 1.
        Count count;
        int within;
        int atLimit;
    };
    // The starting limit is the one in the change's direction: kLeast where something is spent,
    // kMost where something is added. Spending 100 coins must give 900 from 1000, and kLeast from
    // kLeast.
    const struct {
        const char* change;
        int from;
        Where where;
        std::function<void(GameDriver&)> make;
        std::vector<To> to;
    } cases[] = {
        {"coins spent",
         kLeast,
         Where::Anywhere,
         [](GameDriver&) { gameUser().spendTotalCoins(100); },
         {{coins, kWithin - 100, kLeast}}},
        {"a life spent",
         kLeast,
         Where::Anywhere,
         [](GameDriver&) { gameUser().spendLife(); },
         {{lives, kWithin - 1, kLeast}}},
        {"a booster added",
         kMost,
         Where::Anywhere,
         [](GameDriver&) { gameUser().addItemCount(kBoosterBomb, 1); },
         {{bombs, kWithin + 1, kMost}}},
        {"a booster taken",
         kLeast,
         Where::Anywhere,
         [](GameDriver&) { gameUser().addItemCount(kBoosterBomb, -1); },
         {{bombs, kWithin - 1, kLeast}}},
        {"a booster taken into a level",
         kMost,
         Where::Map,
         [](GameDriver& game) {
             // The press on play does three things at once: it spends a life, takes the checked
             // booster and counts that booster for the mission. Starting at kMost, just the
             // mission's counter is at risk; the other two go down by one.
             GameStartAlert* start = GameStartAlert::create(kLevel);
             start->showOver(game.find<MapLayer>());
             start->setItem1Checked(true);
             game.pass(1);
             press(game, "GameStartAlert/btn_play.png");
             game.waitFor<PlayLayer>();
         },
         {{lives, kWithin - 1, kMost - 1},
          {firstBoosters, kWithin - 1, kMost - 1},
          {boostersUsed, kWithin + 1, kMost}}},
        {"a mission's counter raised",
         kMost,
         Where::Anywhere,
         [](GameDriver&) { gameUser().addActivityTargetCounts(ActivityTaskTypeWinLevels); },
         {{wins, kWithin + 1, kMost}}},
        {"a video watched",
         kLeast,
         Where::Anywhere,
         [](GameDriver&) { gameUser().takeVideoGift(); },
         {{videos, kWithin - 1, kLeast}}},
        {"the video gift's coins",
         kMost,
         Where::Anywhere,
         givesUnder(kDrawsCoins),
         {{coins, kWithin + 15, kMost}, {videos, kWithin - 1, kMost - 1}}},
        {"the video gift's lives",
         kMost,
         Where::Anywhere,
         givesUnder(kDrawsLives),
         {{lives, kWithin + 2, kMost}, {videos, kWithin - 1, kMost - 1}}},
        {"the daily bonus's coins",
         kMost,
         Where::Anywhere,
         claimsDay(kDayOfCoins),
         {{coins, kWithin + 10, kMost}, {step, kDayOfCoins + 1, kDayOfCoins + 1}}},
        {"the daily bonus's lives",
         kMost,
         Where::Anywhere,
         claimsDay(kDayOfLives),
         {{lives, kWithin + 1, kMost}, {step, kDayOfLives + 1, kDayOfLives + 1}}},
        {"a daily bonus past the cycle",
         kMost,
         Where::Anywhere,
         [](GameDriver&) { gameUser().claimDailyBonus(); },
         {{step, 0, 0}}},
        {"a challenge's rewards",
         kMost,
         Where::Anywhere,
         [](GameDriver&) {
             // The identifier picks the challenge whose rewards are the 50 coins and 2 lives
             // expected below.
             ChallengeInfo challenge;
             challenge.setID(1);
             challenge.claim();
         },
         {{coins, kWithin + 50, kMost}, {lives, kWithin + 2, kMost}}},
        {"a chest's coins",
         kMost,
         Where::Anywhere,
         [](GameDriver&) { ActivityBonusItemInfo(ActivityBonusItem(kActivityBonusCoins, 500, 1)).claim(0); },
         {{coins, kWithin + 500, kMost}}},
        {"a chest's lives",
         kMost,
         Where::Anywhere,
         [](GameDriver&) { ActivityBonusItemInfo(ActivityBonusItem(kActivityBonusLives, 3, 1)).claim(0); },
         {{lives, kWithin + 3, kMost}}},
        {"a lives purchase",
         kMost,
         Where::Anywhere,
         [](GameDriver&) { purchase(IAPConfig::sharedIAPConfig().getLiveProductCfg(0)); },
         {{lives, kWithin + 5, kMost}}},
        {"the life given back on leaving before a move",
         kMost,
         Where::Level,
         [](GameDriver& game) {
             // Lives still stand at the planted value once the level has been entered, which the
             // loop checks first, so the one extra life comes from leaving. In the pause dialog it
             // is the help picture's button that leads out to the map.
             press(game, "PlayLayerUI/btn_pause.png");
             press(game, "PauseAlert/btn_help.png");
             game.waitFor<MapLayer>();
         },
         {{lives, kWithin + 1, kMost}}},
        {"a coin purchase",
         kMost,
         Where::Anywhere,
         [](GameDriver&) { purchase(IAPConfig::sharedIAPConfig().getCoinProductCfg(ZTIAPDiscountNone, 0)); },
         {{coins, kWithin + 100, kMost}}},
        {"coins from an offer wall",
         kMost,
         Where::Anywhere,
         [](GameDriver&) { ZTPointWallHandler::didRecievePoints(300, ZTAdPlatform::Tapjoy); },
         {{coins, kWithin + 300, kMost}}},
        {"the invitation's reward",
         kMost,
         Where::Map,
         [](GameDriver&) { shared<NotificationCenter>().post(kZTNotificationFacebookDidInviteFriendsSuccess); },
         {{coins, kWithin + 20, kMost}}},
        {"the share's reward",
         kMost,
         Where::Level,
         [](GameDriver&) { shared<NotificationCenter>().post(kZTNotificationFacebookDidShareLevelSuccess); },
         {{coins, kWithin + 20, kMost}}},
        {"the rate dialog closed",
         kMost,
         Where::Map,
         [](GameDriver& game) {
             // Closing replaces the count instead of adding to it, so 1000 and kMost both end at
             // 20.
             RateAlert::create(false)->showOver(game.find<MapLayer>());
             game.pass(1);
             press(game, "RateAlert/btn_close.png");
         },
         {{games, kLatestRatePrompt, kLatestRatePrompt}}},
        {"the system's rate prompt put off",
         kMost,
         Where::Anywhere,
         [](GameDriver&) { Java_com_zentar_Lumentide_ZTJniHelper_didPressRateLaterButton(nullptr, nullptr); },
         {{games, kLatestRatePrompt, kLatestRatePrompt}, {played, 0, 0}}},
    };
    for (const auto& [change, limit, where, make, to] : cases) {
        for (const int from : {kWithin, limit}) {
            // A new game for each start, so that no count, log or warning is carried over from the
            // run before.
            GameDriver game;
            startWithEveryCountAt(game, from, where);
            // Makes sure that loading left the planted value alone; if it had been refilled or
            // reset, the result would say nothing about the change. A mismatch ends the whole
            // test, not just this case.
            for (const To& expected : to)
                ASSERT_EQ(expected.count.get(), from) << change << ": " << expected.count.name;
            make(game);

            // Starting again before the counts are read makes this a check of the saved value too.
            game.relaunch();
            for (const auto& [count, within, atLimit] : to)
                EXPECT_EQ(count.get(), from == kWithin ? within : atLimit)
                    << change << ": " << count.name << " from " << from;
            // Stopping at a limit is an ordinary outcome, so it must not leave a warning behind
            // either.
            EXPECT_EQ(game.warnings(), std::vector<std::string>{}) << change;
        }
    }
}

}  // namespace
