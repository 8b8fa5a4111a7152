// The daily bonus, challenges, missions and chests, played over days of the game's clock.
#include <gmock/gmock.h>

#include "GameLayer/Alert/Challenges/ChallengeAlert.h"
#include "GameLayer/Alert/DailyBonus/DailyBonusAlert.h"
#include "GameLayer/Alert/DailyBonus/DailyBonusGiftAlert.h"
#include "GameLayer/Alert/Missions/ActivityAlert.h"
#include "GameLayer/Alert/Missions/ActivityOpenBoxAlert.h"
#include "GameLayer/Alert/Missions/ActivityTaskItem.h"
#include "GameLayer/Alert/Shops/BuyCoinAlert.h"
#include "GameLayer/Common/Guide/GuideNewLayer.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Date/ZTDate.h"
#include "engine/core/Text.h"
#include "tools/driver/CalendarRoutes.h"

using engine::format;
using testing::IsEmpty;
using zentar::kSecondsPerDay;
using State = DailyBonusAlert::State;

namespace {

// Each test plays on a game of its own, as the driver is a member of the fixture. Time passes only
// through the driver, by jumps of the clock or by letting the game run, and a test that leaves a
// warning behind fails at the end.
class Calendar : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(game.warnings(), IsEmpty()); }

    /// As after a crash, so that only what was saved at the time counts.
    void restartAfter(double seconds) {
        // The clock jumps after the launch but before the map is reached, so the map already opens
        // at the new time. Negative seconds set the clock back.
        game.kill();
        game.launch();
        GameDriver::jumpClock(seconds);
        game.skipTo([] { return MapLayer::scene(false); });
        game.pass(2);
    }

    void setTimeServers(const char* outcome) {
        game.java().setService("time.first", outcome);
        game.java().setService("time.second", outcome);
    }

    // Leaves the chest open and shuffled with no box picked yet, and the player with exactly the
    // given coins.
    void openEarnedChest(int chest, int coins) {
        openMapAt(game, 12, [coins](GameUser& user) {
            finishMissions(user, true);
            user.setTotalCoins(coins);
        });
        openChest(game, chest);
        shuffleBoxes(game, chest);
    }

    /// The coins that the player has won from the chest.
    static int coinsWon(int chest) {
        // Counts only prizes already drawn, and of those only coins, so that the sum can be set
        // against the purse.
        int coins = 0;
        for (const auto& prize : gameUser().getActivityBoxInfo(chest)->getBonusItems())
            if (prize.getGetted() && prize.getType() == kActivityBonusCoins) coins += prize.getNumber();
        return coins;
    }

    static int openedBoxes(int chest) { return gameUser().getActivityBoxInfo(chest)->getOpenedBox(); }

    GameDriver game;
};

TEST_F(Calendar, TwelveDaysArePaidOnceEachAndThenBeginAgain) {
    openMapAt(game, 5);
    for (int step = 0; step < kDailyBonusDays; ++step) {
        SCOPED_TRACE(step);
        // The extra minute carries the clock safely past 24 hours since the last claim.
        restartAfter(kSecondsPerDay + 60);
        ASSERT_TRUE(game.find<DailyBonusAlert>());
        const DailyBonusCfg day = *GameConfig::sharedInstance().getDailyBonusCfg(step);
        // A bonus may be coins or lives, so their sum is compared and the test need not know which
        // it was.
        const int before = gameUser().getTotalCoins() + gameUser().getTotalLives();

        // Even steps claim through the picture and odd ones through the button. The tap that
        // follows must add nothing, as the amount paid is held to a single bonus.
        press(game, step % 2 ? "DailyBonusAlert/claim_bg.png" : "DailyBonusAlert/bonus_on.png", 0);
        game.tapPicture("DailyBonusAlert/bonus_on.png");
        game.pass(1);
        const int paid = gameUser().getTotalCoins() + gameUser().getTotalLives() - before;
        // A lucky day pays a random amount, which can only be checked against the ranges of its
        // gifts. Its extra dialog has to be dismissed as well.
        if (day.getBonusType() == kDailyBonusLucky) {
            const auto holdsPaid = [paid](const DailyGiftCfg& gift) {
                return gift.getMin() <= paid && paid <= gift.getMax();
            };
            EXPECT_TRUE(std::any_of(day.getLuckyArray().begin(), day.getLuckyArray().end(), holdsPaid)) << paid;
            press(game, "DailyBonusGiftAlert/btn_great_bg.png");
        } else {
            EXPECT_EQ(paid, day.getNumber());
        }
        EXPECT_TRUE(game.passUntil([this] { return !game.find<Dialog>(); }));
        EXPECT_EQ(game.logged(format("{DailyBonus=Day%d}", step)), 1);

        // No time has passed, so the dialog must stay away and the payment must have been saved.
        // After the last day the step wraps to 0.
        restartAfter(0);
        EXPECT_FALSE(game.find<DailyBonusAlert>());
        EXPECT_EQ(gameUser().getTotalCoins() + gameUser().getTotalLives(), before + paid);
        EXPECT_EQ(gameUser().getDailyRewardStep(), (step + 1) % kDailyBonusDays);
    }
}

TEST_F(Calendar, TheCountdownEndsInAClaimAndAMissedDayStartsAgain) {
    // 23.99 hours leave 0.01 hours, or 36 seconds, on the countdown. The 40 seconds that pass
    // below outlast it.
    openMapAt(game, 5, [](GameUser& user) { claimedHoursAgo(user, 6, 23.99); });
    press(game, "MapLayerUI/bonus_bg.png");
    press(game, "DailyBonusAlert/bonus_on.png");
    EXPECT_EQ(game.find<DailyBonusAlert>()->getState(), State::Countdown);

    press(game, "DailyBonusAlert/sign_en.png");
    game.pressBackKey();
    game.pass(40);
    EXPECT_EQ(game.find<DailyBonusAlert>()->getState(), State::Claim);
    EXPECT_EQ(gameUser().getDailyRewardStep(), 6);

    // The last claim is now 23.99 hours, 40 seconds, a day and a minute old, just over 48 hours.
    // Step 6 was never claimed, so the bonus falls back to the first day.
    restartAfter(kSecondsPerDay + 60);
    press(game, "DailyBonusAlert/claim_bg.png");
    EXPECT_EQ(game.logged("{DailyBonus=Day0}"), 1);
}

TEST_F(Calendar, NothingIsClaimedOrLostWhileTheServerIsDown) {
    // The device is three days ahead of the server, by which the last claim is 25 hours old.
    openMapAt(game, 5, [this](GameUser& user) {
        setTimeServers("unavailable");
        game.java().setService("time.offset", std::to_string(-3 * kSecondsPerDay));
        // By the device's own clock the claim is 97 hours old, which would count as missed days.
        // Only the server's time keeps the player's step.
        claimedHoursAgo(user, 2, 72 + 25);
    });
    press(game, "MapLayerUI/bonus_bg.png");
    press(game, "DailyBonusAlert/bonus_on.png");
    press(game, "DailyBonusAlert/retry_bg.png");
    EXPECT_EQ(game.find<DailyBonusAlert>()->getState(), State::Retry);
    EXPECT_EQ(gameUser().getTotalCoins(), 0);

    setTimeServers("success");
    press(game, "DailyBonusAlert/retry_bg.png");
    press(game, "DailyBonusAlert/claim_bg.png");
    // Paying the bonus of step 2 shows that the outage neither used up the day nor sent the player
    // back to the first.
    EXPECT_EQ(gameUser().getTotalCoins(), GameConfig::sharedInstance().getDailyBonusCfg(2)->getNumber());
}

TEST_F(Calendar, AWonChallengeIsPaidOnce) {
    openMapAt(game, 11, [](GameUser& user) { beganChallengeHoursAgo(user, 5); });
    press(game, "MapLayerUI/challenge_bg.png");
    // No wait follows the claim, so the press on the close button lands while the rewards still
    // show.
    press(game, "ChallengeAlert/claim_bg.png", 0);
    press(game, "ChallengeAlert/close.png", 4);
    EXPECT_TRUE(game.find<ChallengeAlert>()) << "the rewards swallow touches while they show";
    EXPECT_FALSE(game.findPicture("ChallengeAlert/claim_bg.png"));
    EXPECT_EQ(game.logged("{Collect=Misson_1}"), 1);

    // The status and the single payment must both have been saved. Lives may go above the full
    // number here.
    restartAfter(0);
    EXPECT_EQ(gameUser().getChallengeInfo(1)->getStatus(), ChallengeStatusClaimed);
    EXPECT_EQ(gameUser().getTotalCoins(), 50);
    EXPECT_EQ(gameUser().getTotalLives(), kFullLives + 2);
}

TEST_F(Calendar, AChallengeRunsOutWhileItsRowShows) {
    // Leaves 36 seconds of the challenge's day, so it runs out during the 40 seconds below, with
    // the dialog open.
    openMapAt(game, 8, [](GameUser& user) { beganChallengeHoursAgo(user, 23.99); });
    press(game, "MapLayerUI/challenge_bg.png");
    EXPECT_TRUE(game.findPicture("ChallengeAlert/time_bg.png"));
    game.pass(40);
    EXPECT_TRUE(game.findPicture("ChallengeAlert/failed_bg.png"));

    // Half a day back, the challenge would be about 12 hours old and within its time again, so
    // only the saved failure keeps it failed.
    restartAfter(-kSecondsPerDay / 2.0);
    EXPECT_EQ(gameUser().getChallengeInfo(1)->getStatus(), ChallengeStatusFailed)
        << "a clock set back does not revive it";
}

TEST_F(Calendar, TheChallengeTutorialLeavesNoOverlayBehind) {
    openMapAt(game, 6, [](GameUser& user) { user.setChallengeItemGuideed(false); });
    game.pressBackKey();
    game.pass(1);
    ASSERT_TRUE(game.find<ChallengeAlert>());
    ASSERT_TRUE(game.find<GuideNewLayer>());
    // The dialog is told to go back directly while the tutorial lies over it, and must take the
    // tutorial along.
    game.find<ChallengeAlert>()->onBackKey();
    game.pass(1);
    EXPECT_FALSE(game.find<ChallengeAlert>());
    EXPECT_FALSE(game.find<GuideNewLayer>());
}

TEST_F(Calendar, AMissionIsClaimedThroughItsTiersAndMidnightStartsItAgain) {
    openMapAt(game, 12, [](GameUser& user) {
        user.refreshTodayActivityTasks();
        user.setActivityTargetCounts(ActivityTaskTypeEarnStars, 15);
    });
    openChest(game, 1);
    EXPECT_FALSE(game.find<ActivityOpenBoxAlert>());
    // The points are running totals: 15 stars meet all three tiers, which add 5, 10 and 15. The
    // same button claims each in turn.
    for (const int points : {5, 15, 30}) {
        press(game, "ActivityAlert/button_back.png");
        EXPECT_EQ(gameUser().getCurrentActivity(), points);
    }
    EXPECT_TRUE(game.findPicture("ActivityAlert/claimed.png"));

    restartAfter(0);
    press(game, "MapLayerUI/activity_bg.png", 3);
    EXPECT_TRUE(game.findPicture("ActivityAlert/get.png"));
    // The day changes while the dialog is open, so the points and the rows must be renewed on
    // screen without opening it again.
    GameDriver::jumpClock(kSecondsPerDay);
    game.pass(1);
    EXPECT_EQ(gameUser().getCurrentActivity(), 0);
    EXPECT_EQ(game.findAll<ActivityTaskItem>().front()->getID(), 1);
    EXPECT_FALSE(game.findPicture("ActivityAlert/get.png"));
}

TEST_F(Calendar, AClaimButtonThatHasScrolledOutOfSightTakesNoTap) {
    openMapAt(game, 12, [](GameUser& user) { finishMissions(user, false); });
    press(game, "MapLayerUI/activity_bg.png");
    auto* table = game.find<zentar::ZTTableLayer>();
    const engine::Node* claim = game.findPicture("ActivityAlert/button_back.png");
    const engine::Point corner = claim->worldBoundingBox().origin + engine::Point{10, 10};
    // Without this the tap might land on a visible button, and the check below would say nothing
    // about scrolling.
    ASSERT_FALSE(table->getViewRect().contains(corner));
    game.tap(corner);
    EXPECT_EQ(gameUser().getCurrentActivity(), 0);
}

TEST_F(Calendar, AChestOpensFreeAndThenForCoinsUntilItIsEmpty) {
    // The first box is free and the other eight cost 260 in all, each 5 more than the one before.
    constexpr int kPriceOfAll = 15 + 20 + 25 + 30 + 35 + 40 + 45 + 50;
    openEarnedChest(1, kPriceOfAll);
    pickBox(game, 1);
    // The second pick asks for coins first. Refusing must leave one box open and the purse
    // untouched, apart from what the free box gave.
    pickBox(game, 1);
    press(game, "ActivityOpenAnotherBoxAlert/btn_no_bg.png");
    EXPECT_EQ(openedBoxes(1), 1);
    EXPECT_EQ(gameUser().getTotalCoins(), kPriceOfAll + coinsWon(1));

    restartAfter(0);
    openChest(game, 1);
    // The count goes on after the restart: opening 2 costs 15 and opening 9 costs 50, so the purse
    // lasts exactly to the last box.
    for (int opening = 2; opening <= 9; ++opening) {
        pickBox(game, 1);
        press(game, "ActivityOpenAnotherBoxAlert/btn_yes_bg.png", 2.5f);
        EXPECT_EQ(game.logged(format("{OpenBox1=Open%d}", opening)), 1);
    }
    EXPECT_TRUE(game.findPicture("ActivityBoxAlert/allopened_en.png"));
    EXPECT_FALSE(game.findPicture("ActivityBoxAlert/close1.png"));

    // The back key leads out through each dialog in turn.
    press(game, "ActivityBoxAlert/btn_bonus.png");
    for (const std::size_t dialogsLeft : {2, 1, 0}) {
        game.pressBackKey();
        game.pass(1);
        EXPECT_EQ(game.findAll<Dialog>().size(), dialogsLeft);
    }
    restartAfter(0);
    EXPECT_EQ(openedBoxes(1), 9);
    // The 260 coins are spent to the last one, so only winnings remain. A box charged twice or at
    // a wrong price would show here.
    EXPECT_EQ(gameUser().getTotalCoins(), coinsWon(1));
}

TEST_F(Calendar, TooFewCoinsForABoxLeadThroughTheShopAndBack) {
    openEarnedChest(1, 0);
    pickBox(game, 1);
    // One coin short of the price of 15. It is set after the free box, whose winnings could
    // otherwise pay for the second.
    gameUser().setTotalCoins(14);
    pickBox(game, 1);
    press(game, "ActivityOpenAnotherBoxAlert/btn_yes_bg.png");
    ASSERT_TRUE(game.find<BuyCoinAlert>());
    press(game, "BuyCoinAlert/btn_buy_coins.png", 3);
    EXPECT_EQ(openedBoxes(1), 1);

    // Taking off the first box's winnings here lets the last check add those of both boxes. With
    // 114 coins and boxes worth 10 and 20, the purse is 104, and 104 - 15 + 30 = 119 must remain.
    const int purse = gameUser().getTotalCoins() - coinsWon(1);
    press(game, "ActivityOpenAnotherBoxAlert/btn_yes_bg.png", 2.5f);
    EXPECT_EQ(openedBoxes(1), 2);
    EXPECT_EQ(gameUser().getTotalCoins(), purse - 15 + coinsWon(1));
}

TEST_F(Calendar, ABoxWithoutAPrizeCostsNothingAndStaysClosed) {
    openEarnedChest(1, 100);
    pickBox(game, 1);
    // Removes every prize not yet drawn, so the next box has nothing to give. The 100 coins would
    // cover its price, so a lack of coins cannot be what keeps it closed.
    std::erase_if(gameUser().getActivityBoxInfo(1)->getBonusItems(),
                  [](const auto& prize) { return !prize.getGetted(); });
    const int coins = gameUser().getTotalCoins();
    pickBox(game, 1);
    press(game, "ActivityOpenAnotherBoxAlert/btn_yes_bg.png", 2.5f);
    EXPECT_EQ(gameUser().getTotalCoins(), coins);
    EXPECT_EQ(openedBoxes(1), 1);
    press(game, "ActivityBoxAlert/btn_close.png");
    EXPECT_FALSE(game.find<ActivityOpenBoxAlert>());
}

TEST_F(Calendar, MidnightClosesAChestInsteadOfGivingAwayTheNextDays) {
    openEarnedChest(1, 0);
    GameDriver::jumpClock(kSecondsPerDay);
    // Lets the game take one step on the new day before the pick, which must then open nothing and
    // find the chest's dialog gone.
    game.step();
    pickBox(game, 1);
    EXPECT_EQ(openedBoxes(1), 0);
    EXPECT_FALSE(game.find<ActivityOpenBoxAlert>());
}

}  // namespace
