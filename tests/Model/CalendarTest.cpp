// The player's timed records: lives, video gifts, the daily bonus, challenges, missions and chests.
#include <set>

#include "ZTKit/Date/ZTDateKitHelper.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/services/NotificationCenter.h"
#include "tests/Model/PlayerTest.h"

using namespace engine;
using namespace zentar;
using testing::ElementsAre;

namespace {

using Lives = PlayerTest;

TEST_F(Lives, OneComesBackEachHalfHourUpToFive) {
    // Lives come back per 1800 seconds: 4000 seconds give two and leave 400, so the next is due in
    // 1400. Counts above five are left alone, and a revive time in the future gives nothing and
    // starts a full wait.
    const struct {
        int lives;
        double secondsAgo;
        int livesAfter;
        std::optional<double> nextIn;
    } cases[] = {
        {2, 1799, 2, 1}, {2, 1800, 3, 1800}, {2, 4000, 4, 1400},  {3, 4000, 5, {}},
        {0, 1e9, 5, {}}, {7, 4000, 7, {}},   {2, -5000, 2, 1800},
    };
    for (const auto& [lives, secondsAgo, livesAfter, nextIn] : cases) {
        gameUser().setTotalLives(lives);
        gameUser().setReviveTime(now() - secondsAgo);
        // The first call hands out the lives and the second, at the same instant, must add none.
        // The revive time therefore has to move on together with the count, or the same half hours
        // would pay twice.
        gameUser().regainLives();
        EXPECT_EQ(gameUser().regainLives(), nextIn) << secondsAgo;
        EXPECT_EQ(gameUser().getTotalLives(), livesAfter) << secondsAgo;
    }
}

TEST_F(Lives, TheWaitStartsWithTheFifthAndGoesOnWhileTheGameIsClosed) {
    setTime(localTime(6, 15, 23, 30));
    gameUser().setTotalLives(6);
    // Lives go at 23:30, 23:40 and 23:50. Going from six to five starts no wait; going to four
    // starts it at 23:40. By 00:15, 2100 seconds have passed, so one life is back, making four,
    // and 1500 seconds remain.
    for (int spent = 0; spent < 3; ++spent, wait(600)) gameUser().spendLife();
    wait(900);
    relaunch();
    EXPECT_EQ(gameUser().regainLives(), 1500);
    EXPECT_EQ(gameUser().getTotalLives(), 4);
}

class VideoGift : public PlayerTest {
protected:
    VideoGift() {
        ZTAdController::initVideoAd();
        settle();
    }
};

TEST_F(VideoGift, FiveADayAnHourApart) {
    setTime(localTime(6, 15, 19, 59));
    // Counting from 1 leaves the last gift for after the loop. Four gifts an hour apart lead from
    // 19:59 to 23:59, so the fifth still falls on the same date.
    for (int gift = 1; gift < kVideoGiftsPerDay; ++gift, wait(1)) {
        ASSERT_EQ(gameUser().checkVideoStats(), VideoStats::Available);
        gameUser().takeVideoGift();
        wait(3599);
        EXPECT_EQ(gameUser().checkVideoStats(), VideoStats::Waiting);
    }
    gameUser().takeVideoGift();
    EXPECT_EQ(gameUser().checkVideoStats(), VideoStats::NoneLeft);
    EXPECT_FALSE(gameUser().getFirstVideoGift());

    setTime(localTime(6, 16, 0, 1));
    // The new date has refilled the count, so the answer is no longer NoneLeft, but the hour since
    // the gift at 23:59 runs on across midnight.
    EXPECT_EQ(gameUser().checkVideoStats(), VideoStats::Waiting);
    wait(3600);
    m_java->setService("video", "unavailable");
    EXPECT_EQ(gameUser().checkVideoStats(), VideoStats::Loading);
    // The video is still unavailable here, so Disabled also shows that the online switch outranks
    // the loading state.
    m_java->setService("online.VideoAdEnable", "0");
    EXPECT_EQ(gameUser().checkVideoStats(), VideoStats::Disabled);
}

TEST_F(VideoGift, EveryLaterLocalDateRefillsHoweverLongTheDay) {
    // Dates decide, not elapsed seconds: two minutes across midnight refill the count, while 0:01
    // to 23:59 on one date does not, even if the clocks go back and make that 24 hours 58 minutes.
    // A date before the last gift's refills nothing either.
    const std::tuple<double, double, int> cases[] = {
        {localTime(6, 15, 23, 59), localTime(6, 16, 0, 1), 5},
        {localTime(3, 8, 12), localTime(3, 9, 0, 1), 5},
        {localTime(11, 1, 0, 1), localTime(11, 1, 23, 59), 0},
        {localTime(6, 15, 12), localTime(6, 13, 12), 0},
    };
    for (const auto& [lastGift, later, left] : cases) {
        gameUser().setVideoAvailableCount(0);
        gameUser().setLastVideoRewardTime(lastGift);
        setTime(later);
        gameUser().refreshVideoAvailableCount();
        EXPECT_EQ(gameUser().getVideoAvailableCount(), left) << later - lastGift;
    }
}

class DailyBonus : public PlayerTest {
protected:
    DailyBonus() {
        // Steps count from 0: ten coins, then two lives, then lucky days that give either one to
        // three lives or exactly 40 coins.
        std::string days = R"({"type": 1, "giftnumber": 10}, {"type": 2, "giftnumber": 2})";
        for (int day = 2; day < kDailyBonusDays; ++day)
            days += R"(, {"type": 3, "lucky": [{"type": 2, "min": 1, "max": 3}, {"type": 1, "min": 40, "max": 40}]})";
        configure(R"({"DailyBonusCfg": [)" + days + "]}");
    }

    static void serverSays(double time) {
        // The player has to exist before the post, since a notification reaches only those already
        // listening.
        gameUser();
        shared<NotificationCenter>().post(kNotificationZTDateKitDidLoadServerTime,
                                          ZTBoxedDate::create(ZTDate::createWithSecondsSince1970(time)));
    }
};

TEST_F(DailyBonus, OnlyTheServersClockBringsTheNextDay) {
    const double start = now();
    EXPECT_FALSE(gameUser().canCollectDailyBonus());
    serverSays(start);
    EXPECT_TRUE(gameUser().canCollectDailyBonus());
    gameUser().claimDailyBonus();
    relaunch();
    EXPECT_EQ(gameUser().getTotalCoins(), 10);

    // The device's clock moves on thirty days, but the server reports one, and exactly one day
    // after the claim is not enough. The server's time then runs on with the clock, so a single
    // second more opens the bonus.
    wait(30 * kSecondsPerDay);
    serverSays(start + kSecondsPerDay);
    EXPECT_FALSE(gameUser().canCollectDailyBonus());
    wait(1);
    EXPECT_TRUE(gameUser().canCollectDailyBonus());
    shared<NotificationCenter>().post(kNotificationZTDateKitLoadServerTimeFailed);
    EXPECT_FALSE(gameUser().canCollectDailyBonus());

    ZTDateKitHelper::sharedDateKitHelper().requestServerTime(10);
    serverSays(now());
    EXPECT_FALSE(gameUser().canCollectDailyBonus()) << "the time is being asked again";
}

TEST_F(DailyBonus, TheCycleStartsAgainAfterTwelveDaysOrAMissedOne) {
    int coins = 0;
    int lives = kFullLives;
    // Thirteen rounds, 0 to 12, bring the step back to 0 once. A gap of exactly two days still
    // keeps the cycle going.
    for (int day = 0; day <= kDailyBonusDays; ++day) {
        wait(2 * kSecondsPerDay);
        gameUser().checkDailyBonusStep();
        ASSERT_EQ(gameUser().getDailyRewardStep(), day % kDailyBonusDays);
        // Lucky gifts are random, so the expected sums are built from the bonus that the claim
        // returns.
        const DailyBonusCfg paid = gameUser().claimDailyBonus();
        (paid.getGiftType() == kDailyBonusCoins ? coins : lives) += paid.getGiftNumber();
    }
    EXPECT_EQ(std::pair(gameUser().getTotalCoins(), gameUser().getTotalLives()), std::pair(coins, lives));

    // The step after the thirteenth claim would be 1, so a 0 here can only come from the missed
    // day.
    wait(2 * kSecondsPerDay + 1);
    gameUser().checkDailyBonusStep();
    EXPECT_EQ(gameUser().getDailyRewardStep(), 0);
}

TEST_F(DailyBonus, ALuckyDayCanGiveEachChoiceAndBothEndsOfItsRange) {
    // Drawing on a copy leaves the shared table as configured. The set drops repeats and sorts by
    // type, then number, so the order of the draws does not matter.
    DailyBonusCfg day = *GameConfig::sharedInstance().getDailyBonusCfg(2);
    std::set<std::pair<int, int>> gifts;
    for (int draw = 0; draw < 100; ++draw) {
        day.randomLuckyGift();
        gifts.insert({day.getGiftType(), day.getGiftNumber()});
    }
    EXPECT_THAT(gifts, ElementsAre(std::pair(1, 40), std::pair(2, 1), std::pair(2, 2), std::pair(2, 3)));
}

class Challenges : public PlayerTest {
protected:
    Challenges() {
        configure(R"({"ChallengeCfg": {"a": {"ID": 1, "StartLevel": 100, "EndLevel": 107, "Seconds": 3600, "Bonus": {
            "x": {"Type": 1, "Num": 50}, "y": {"Type": 2, "Num": 2}, "z": {"Type": 3, "Num": 4, "ItemID": 6}}}}})");
    }

    // The refresh judges the level it finds, so the level is set first and the status read last.
    // The record is dereferenced unchecked, so challenge 1 must be in the configuration.
    static int statusAt(int level) {
        gameUser().setCurrentLevel(level);
        gameUser().refreshChallengeInfoes();
        return gameUser().getChallengeInfo(1)->getStatus();
    }
};

TEST_F(Challenges, EachStatusMovesWithThePlayersLevel) {
    // From no record and then from each status, 0 to 5; a letter is the event's first.
    const std::pair<int, const char*> cases[] = {
        {99, "1 1 1 1 3 1 5"}, {100, "2U 2 2U 2 3 2 5"}, {107, "2U 2 2U 2 3 2 5"}, {108, "0 0 4 4S 3 4 5"}};
    // In the row for 108, no record and 0 both give 0, 1 becomes 4 silently, 2 becomes 4 with an
    // event in S, and 3, 4 and 5 stay. Level 107 is still inside the challenge, so its row equals
    // that of 100.
    for (const auto& [level, expected] : cases) {
        std::string outcomes;
        for (int before = -1; before <= ChallengeStatusClaimed; ++before) {
            auto& records = gameUser().getChallengeInfos() = {};
            if (before >= 0) {
                records[1].setID(1);
                // A start at this moment keeps the time limit out of it, leaving status and level
                // to decide.
                records[1].setStartTime(now());
                records[1].setStatus(static_cast<ChallengeStatus>(before));
            }
            // The log grows through the whole test, so a new event shows as a longer list. Its
            // newest entry gives the letter: "Unlock=Misson_1" adds U.
            const std::size_t reported = events("Challenges").size();
            outcomes += " " + std::to_string(statusAt(level));
            if (events("Challenges").size() > reported) outcomes += events("Challenges").back().front();
        }
        EXPECT_EQ(outcomes.substr(1), expected) << "level " << level;
    }
}

TEST_F(Challenges, TimeRunsOutOnceAcrossAMidnightAndARestart) {
    setTime(localTime(6, 15, 23, 30));
    statusAt(100);
    wait(3599);
    relaunch();
    EXPECT_EQ(statusAt(101), ChallengeStatusOpening);
    wait(1);
    EXPECT_EQ(statusAt(101), ChallengeStatusFailed);
    // A refresh after the failure must stay silent, or the list below would hold Failed twice.
    statusAt(102);
    EXPECT_THAT(events("Challenges"), ElementsAre("Unlock=Misson_1", "Failed=Misson_1"));

    configure("{}");
    // The record is expected to be gone, and statusAt() would dereference it, hence the direct
    // call.
    gameUser().refreshChallengeInfoes();
    EXPECT_TRUE(gameUser().getChallengeInfos().empty());
}

TEST_F(Challenges, PassingTheLastLevelSucceedsEvenIfSeenLateAndTheClaimPays) {
    statusAt(kLastLevel);
    // The player stays on kLastLevel, so success cannot be told by a higher level, as it is at
    // 108. It comes from the passed mark in this record, and outranks the hour that has long run
    // out.
    gameUser().getLevelInfos()[kLastLevel] = LevelInfo(kLastLevel);
    gameUser().getLevelInfo(kLastLevel)->setStat(kLevelPassed);
    wait(kSecondsPerDay);
    ASSERT_EQ(statusAt(kLastLevel), ChallengeStatusSuccess);

    gameUser().getChallengeInfo(1)->claim();
    relaunch();
    EXPECT_EQ(std::tuple(gameUser().getTotalCoins(), gameUser().getTotalLives(), gameUser().getItemCount(6)),
              std::tuple(50, 7, 7));
    EXPECT_EQ(statusAt(kLastLevel), ChallengeStatusClaimed);
    EXPECT_EQ(events("Challenges").back(), "Collect=Misson_1");
}

class Missions : public PlayerTest {
protected:
    Missions() {
        configure(R"({"ActivityTask": {
            "a": {"ID": 1, "Type": 1, "Level": 1, "TargetNum": 5, "ActivityReward": 15, "Des_en": "Win 5"},
            "b": {"ID": 2, "Type": 1, "Level": 2, "TargetNum": 6, "ActivityReward": 50, "Des_en": "Win 6"},
            "c": {"ID": 3, "Type": 1, "Level": 3, "TargetNum": 20, "ActivityReward": 35, "Des_en": "Win 20"},
            "d": {"ID": 4, "Type": 4, "Level": 1, "TargetNum": 9, "Des_en": "Take ", "Des_en1": " dots",
                  "Des_cn": "收集", "Des_cn1": "点"}}})");
        setTime(localTime(11, 1, 0, 1));
        gameUser().refreshTodayActivityTasks();
    }

    static ActivityTaskInfo& task(int id) { return *gameUser().getActivityTaskInfo(id); }
    static void win(int levels) { gameUser().addActivityTargetCounts(ActivityTaskTypeWinLevels, levels); }
    static int shownTarget() { return gameUser().getActivityTargetNums(ActivityTaskTypeWinLevels); }
};

TEST_F(Missions, TiersCompleteAtTheNextRefreshAndTheirPointsOpenChests) {
    win(4);
    win(2);
    // Six wins already exceed the target of five, yet this claim does nothing, because the task is
    // not marked completed until a refresh.
    task(1).claim();
    EXPECT_EQ(task(1).getStatus(), ActivityTaskStatusRunning);

    gameUser().refreshTodayActivityTasks();
    EXPECT_EQ(shownTarget(), 5);
    // The repeated 1 and the unfinished 3 must pay nothing, which leaves 15 + 50 = 65.
    for (const int id : {1, 1, 2, 3}) task(id).claim();
    EXPECT_EQ(gameUser().getCurrentActivity(), 65);
    win(14);
    task(3).refreshStats();
    task(3).claim();
    EXPECT_EQ(shownTarget(), 20);
    // The first claim's 15 points open no chest and the second's 65 open two at once, so both box
    // events follow "Collect=Win 6". The third needs the full 100.
    EXPECT_THAT(events("DailyMission"),
                ElementsAre("Completed=Win 5", "Completed=Win 6", "Collect=Win 5", "Collect=Win 6",
                            "BoxCompleted=Box1Completed", "BoxCompleted=Box2Completed", "Completed=Win 20",
                            "Collect=Win 20", "BoxCompleted=Box3Completed"));
}

TEST_F(Missions, AllLastUntilLocalMidnightAndNoLonger) {
    win(6);
    gameUser().refreshTodayActivityTasks();
    task(2).setTipCanClaim(true);
    task(1).claim();

    setTime(localTime(11, 1, 23, 59));
    relaunch();
    EXPECT_EQ(gameUser().getCurrentActivity(), 15);
    EXPECT_EQ(task(2).getStatus(), ActivityTaskStatusCompleted);

    wait(120);
    // This win precedes the new day's first refresh. Clearing the counter only in that refresh
    // would lose it and leave 0; never clearing it would give 7.
    win(1);
    gameUser().refreshTodayActivityTasks();
    EXPECT_EQ(gameUser().getActivityTargetCounts(ActivityTaskTypeWinLevels), 1);
    EXPECT_EQ(gameUser().getCurrentActivity(), 0);
    EXPECT_EQ(std::pair(task(2).getStatus(), task(2).getTipCanClaim()), std::pair(ActivityTaskStatusRunning, false));
}

TEST_F(Missions, EachDayDrawsItsColourAndNamesIt) {
    writeAsset("Text/ZTLocalizedText.plist", plist::serialise(*fromJson(R"({
        "Green": {"En": "green"}, "Blue": {"En": "blue"}, "Red": {"En": "red", "Zh": "红"}})")));
    std::set<std::string> descriptions;
    for (int day = 0; day < 20; ++day, wait(kSecondsPerDay)) {
        gameUser().refreshTodayActivityTasks();
        descriptions.insert(task(4).getDes());
    }
    EXPECT_THAT(descriptions, ElementsAre("Take blue dots", "Take green dots", "Take red dots"));

    // The day's draw is random and only Red has a Zh entry, so the colour is fixed before the
    // Chinese text is read.
    task(4).setCollectTypes(kDotRed);
    ZTLanguageHelper::setCurrentLanguage(kZTLanguageTraditionalChinese);
    EXPECT_EQ(task(4).getDes(), "收集红点");
}

class Chests : public PlayerTest {
protected:
    Chests() {
        configure(R"({"ActivityBox": {
            "a": {"ID": 1,
                  "NR": [{"Type": 8, "Num": 100}, {"Type": 9, "Num": 2}, {"Type": 6, "Num": 1}, {"Type": 8, "Num": 5},
                         {"Type": 1, "Num": 1}, {"Type": 3, "Num": 2}, {"Type": 2, "Num": 1}],
                  "RNum": {"g": 2}, "RBonus": {"g": [{"Type": 8, "Num": 500, "Gailv": 1}]},
                  "Details": {"1": {"Groups": ["{3,0.25}", "{6,0.75}"]}, "2": {"Cost": 30, "Groups": ["{0,1}", "{1,1}"]}}},
            "b": {"ID": 2, "RNum": {"tiny": 400, "none": 3, "below": 3, "absent": 3}, "RBonus": {
                  "tiny": [{"Type": 1, "Gailv": 1e-12}, {"Type": 2, "Gailv": 3e-12}],
                  "none": [{"Type": 3, "Gailv": 0}], "below": [{"Type": 3, "Gailv": -1}]}}}})");
        gameUser().refreshActivityTargetCounts();
    }

    static ActivityBoxInfo& chest(int id = 1) { return *gameUser().getActivityBoxInfo(id); }
};

TEST_F(Chests, NinePrizesStandFromTheCheapestUp) {
    std::string prizes;
    for (const auto& prize : chest().getBonusItems()) prizes += format("%dx%d ", prize.getNumber(), prize.getType());
    EXPECT_EQ(prizes, "5x8 2x9 1x1 1x2 100x8 1x6 2x3 500x8 500x8 ");
    EXPECT_TRUE(chest(3).getBonusItems().empty());
}

TEST_F(Chests, ADrawEndsWhateverTheWeightsAndKeepsTheirProportion) {
    const auto& prizes = chest(2).getBonusItems();
    // The 400 come from "tiny" alone. Groups with a zero or negative weight, or with no list, add
    // nothing and must not keep the draw looping.
    EXPECT_EQ(prizes.size(), 400u);
    EXPECT_NEAR(std::count_if(prizes.begin(), prizes.end(), [](const auto& prize) { return prize.getType() == 1; }),
                100, 30);
}

TEST_F(Chests, AnOpeningPicksABandByItsChanceAndAPrizeEvenlyWithin) {
    std::array<int, 9> picks{};
    // The returned prize lies in the chest's own list, so subtracting the start gives its place.
    // Nothing is claimed, so the bands of the first opening apply throughout.
    for (int draw = 0; draw < 2400; ++draw) ++picks.at(chest().randomABoxForBonus() - chest().getBonusItems().data());
    // The three cheapest share a chance of 0.25, and 2400 x 0.25 / 3 is 200 each. The other six
    // share 0.75, and 2400 x 0.75 / 6 is 300 each.
    for (std::size_t place = 0; place < picks.size(); ++place)
        EXPECT_NEAR(picks[place], place < 3 ? 200 : 300, 50) << place;
}

TEST_F(Chests, TakenPrizesArePaidAndStayTakenUntilMidnight) {
    EXPECT_EQ(chest().getCurrentCost(), 0);
    chest().getBonusItems()[0].claim(4);
    EXPECT_EQ(chest().getCurrentCost(), 30);
    // The second opening's bands hold no prize and one prize. The empty band yields nothing, so
    // the pick is the cheapest prize left, 2x9, which raises the lives from five to seven.
    chest().randomABoxForBonus()->claim(7);
    EXPECT_EQ(chest().randomABoxForBonus(), nullptr) << "no third opening is configured";
    chest().getBonusItems()[6].claim(0);

    setTime(localTime(6, 15, 23, 59));
    relaunch();
    EXPECT_EQ(std::tuple(gameUser().getTotalCoins(), gameUser().getTotalLives(), gameUser().getItemCount(3)),
              std::tuple(5, 7, 5));
    EXPECT_EQ(chest().getOpenedBox(), 3);
    wait(120);
    gameUser().refreshActivityTargetCounts();
    EXPECT_EQ(chest().getBonusArrayWithoutClaimed().size(), 9u);
}

}  // namespace
