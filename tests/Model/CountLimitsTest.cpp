// Each change that the model makes to a count that the save holds, from a save with every count at an int's limit.
#include <functional>
#include <limits>

#include "engine/services/FileSystem.h"
#include "tests/Model/PlayerTest.h"
#include "tests/support/PlantedSave.h"

using namespace engine;

namespace {

constexpr int kMost = std::numeric_limits<int>::max();
constexpr int kLeast = std::numeric_limits<int>::min();

class CountLimits : public PlayerTest {
protected:
    CountLimits() {
        configure(R"({"DailyBonusCfg": [{"type": 1, "giftnumber": 10}],
            "ChallengeCfg": {"a": {"ID": 1, "Bonus": {"x": {"Type": 1, "Num": 50}, "y": {"Type": 2, "Num": 2}}}}})");
    }

    /// Today's, so that loading neither refills the video gifts nor clears the missions' counters.
    void launchWithEveryCountAt(int count) {
        // The save is planted after the relaunch, so that the next gameUser() loads it. The
        // ASSERT_EQ in the test confirms that the planted count arrived.
        relaunch();
        // Each entry ends with a comma and a space, so the list can be set straight in front of
        // the next key of the JSON text below.
        std::string counts;
        for (const char* key :
             {"TotalCoins", "TotalLives", "PreItem1Count", "PreItem2Count", "PreItem3Count", "Item1Count", "Item2Count",
              "Item3Count", "Item4Count", "VideoAvailableCount", "DailyRewardStep"})
            counts += format(R"("%s": %d, )", key, count);
        plantSave(shared<FileSystem>().getWritablePath(),
                  format(R"({"gameUser": {"CodingClass": "ZTCoder", "CodingValue": {%s"ActivityTargetCounts": {"1": %d},
                      "LastVideoRewardTime": %.0f, "LastRefreshActivityCountsTime": %.0f}},
                      "appInfo": {"CodingClass": "ZTCoder", "CodingValue": {"showRatePlayTimes": %d}}})",
                         counts.c_str(), count, now(), now(), count));
    }
};

TEST_F(CountLimits, EachChangeStopsAtTheLimitInsteadOfWrappingRound) {
    using Count = std::function<int()>;
    const Count coins = [] { return gameUser().getTotalCoins(); };
    const Count lives = [] { return gameUser().getTotalLives(); };
    const Count bombs = [] { return gameUser().getItemCount(kBoosterBomb); };
    // The count starts at from, make() changes it once, and to is what must be read back. Without
    // a stop, kMost + 200 could come out as -2147483449. The case from 150 to 50 shows that
    // ordinary sums are left exact.
    const struct {
        const char* change;
        int from;
        std::function<void()> make;
        Count count;
        int to;
    } cases[] = {
        {"the welcome gift", kMost, [] { gameUser().addTotalCoins(200); }, coins, kMost},
        {"a paid continue", kLeast, [] { gameUser().spendTotalCoins(100); }, coins, kLeast},
        {"a paid continue within the limits", 150, [] { gameUser().spendTotalCoins(100); }, coins, 50},
        {"a life spent", kLeast, [] { gameUser().spendLife(); }, lives, kLeast},
        {"the lives pack", kMost, [] { gameUser().addTotalLives(5); }, lives, kMost},
        {"a booster bought", kMost, [] { gameUser().addItemCount(kBoosterBomb, 1); }, bombs, kMost},
        {"a booster used", kLeast, [] { gameUser().addItemCount(kBoosterBomb, -1); }, bombs, kLeast},
        {"a level won", kMost, [] { gameUser().addActivityTargetCounts(ActivityTaskTypeWinLevels); },
         [] { return gameUser().getActivityTargetCounts(ActivityTaskTypeWinLevels); }, kMost},
        {"a video gift", kLeast, [] { gameUser().takeVideoGift(); }, [] { return gameUser().getVideoAvailableCount(); },
         kLeast},
        {"a daily bonus of coins", kMost,
         [] {
             // The planted save puts the step at the limit too, where no day is configured. Step 0
             // is the one that pays the ten coins.
             gameUser().setDailyRewardStep(0);
             gameUser().claimDailyBonus();
         },
         coins, kMost},
        {"a daily bonus past the cycle", kMost, [] { gameUser().claimDailyBonus(); },
         [] { return gameUser().getDailyRewardStep(); }, 0},
        {"a challenge's rewards", kMost,
         [] {
             // This challenge is not among the player's records; its ID is enough for claim() to
             // find the bonus in the configuration. Both rewards meet a full count here, and the
             // lives are the one checked.
             ChallengeInfo challenge;
             challenge.setID(1);
             challenge.claim();
         },
         lives, kMost},
        {"a chest's coins", kMost,
         [] { ActivityBonusItemInfo(ActivityBonusItem(kActivityBonusCoins, 500, 1)).claim(0); }, coins, kMost},
        {"the rate prompt put off", kMost, [] { appInfo().addShowRatePlayTimes(5); },
         [] { return appInfo().getShowRatePlayTimes(); }, 20},
    };
    // Two cases end away from an int's limit: a step past the cycle goes back to 0, and the rate
    // prompt's count is capped at 20.
    for (const auto& [change, from, make, count, to] : cases) {
        launchWithEveryCountAt(from);
        ASSERT_EQ(count(), from) << change;
        make();
        // Saving and relaunching before the check shows that the limit also survives being written
        // and read, not just the sum in memory.
        DataSource::saveDataSource();
        relaunch();
        EXPECT_EQ(count(), to) << change << " from " << from;
    }
}

}  // namespace
