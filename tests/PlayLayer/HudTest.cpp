// The play scene's counters: goals, ice, the stars of the score bar, lives and mission tips.
#include "GameLayer/PlayLayer/Hud/LiveInfoSprite.h"
#include "engine/time/Clock.h"
#include "tests/PlayLayer/PlayTest.h"

using namespace engine;

namespace {

// Compares the numbers and pictures the player sees with the values behind them. Some tests play a
// swap and watch the counters catch up, while others set the score, lives or mission counts
// directly and let time pass. Since a counter may trail the board on purpose, the moment of each
// look matters as much as the value.
class Hud : public PlayTest {
protected:
    const Sprite& icon(TargetType target) const { return *scene().goals().getPanel().getTargetIcons().at(target); }
    const zentar::ZTLabelSpriteFrame& label(TargetType target) const {
        return *scene().goals().getPanel().getTargetLabels().at(target);
    }
};

TEST_F(Hud, GoalsCountPiecesAsTheyLandAndEndInATick) {
    level.setLevelType(kLevelTypeCollect);
    level.setTargets({{kDotPurple, 2}, {kDotBlack, 4}});
    putPurple({0, 1, 11});
    start();
    // The two x positions add up to the window's width when the icons mirror each other about its
    // middle.
    EXPECT_FLOAT_EQ(icon(kDotPurple).getPosition().x + icon(kDotBlack).getPosition().x, winSize().width);

    play.swap({11, 2});
    // The board has counted the pieces here, but they are still on their way, so the label must
    // read 0. Three arrive for a goal of two, which must still end in a tick.
    ASSERT_TRUE(game.passUntil([&] { return board().getTargetCountInteger(kDotPurple) > 0; }));
    EXPECT_EQ(label(kDotPurple).getString(), "0/2");
    game.pass(3);
    EXPECT_FALSE(label(kDotPurple).isVisible());
    EXPECT_EQ(label(kDotBlack).getString(), "0/4");
    EXPECT_EQ(countPictures("PlayLayerUI/target_complete.png"), 1);
}

TEST_F(Hud, OnlyTheLastLayerOfIceCounts) {
    level.setLevelType(kLevelTypeIce);
    level.setTargets({{kTargetIce, 5}});
    putPurple({0, 1, 11});
    level.getTerrainEffect()[0] = recordAt<TerrainEffectCfg>(0, kTerrainEffectIce);
    // Clearing 0, 1 and 2 removes the single layer on cell 0 but only thins the double one on cell
    // 1, so the goal moves by one.
    level.getTerrainEffect()[1] = recordAt<TerrainEffectCfg>(1, kTerrainEffectDoubleIce);
    start();
    play.swap({11, 2});
    game.pass(0.5f);
    EXPECT_FALSE(scene().ice().getIceSpriteDic().contains(0));
    EXPECT_EQ(scene().ice().getIceSpriteDic().at(1)->getPictureName(), "GameRes/ice1.png");
    game.pass(0.3f);
    EXPECT_EQ(label(kTargetIce).getString(), "1/5");
}

TEST_F(Hud, TheScoreBarLightsTheStarsThatWereEarned) {
    struct Case {
        std::array<StarCfg, 3> stars;
        int score;
        int lit;
    };
    // The cases sit on the edge of a star: 1999 misses the one at 2000 and 2000 earns it. The last
    // has stars left at their defaults, and a score of 5 lights all three.
    for (const Case& each : {Case{{{{1000}, {2000}, {9000}}}, 1999, 1}, Case{{{{1000}, {2000}, {9000}}}, 2000, 2},
                             Case{{{{10}, {20}, {30}}}, 30, 3}, Case{{}, 5, 3}}) {
        SCOPED_TRACE(each.score);
        level.setStars(each.stars);
        start();
        scene().scoreBar().setProgressTarget(each.score);
        game.pass(2);
        EXPECT_EQ(scene().scoreBar().getShownScore(), each.score);
        EXPECT_EQ(countPictures("PlayLayerUI/star2_on.png"), each.lit);
    }
}

TEST_F(Hud, TheLivesCounterRegainsLivesAndRemembersFillingUp) {
    start();
    LiveInfoSprite& lives = *scene().wallet().getLiveInfoSprite();
    EXPECT_EQ(lives.getLivesCDLabel()->getString(), "full");
    // The flag records the moment the lives fill up, so lives that were full from the start leave
    // it unset.
    EXPECT_FALSE(lives.getLiveIsFull());

    gameUser().setTotalLives(2);
    // A life takes 1800 seconds. Of the 4000 that have passed, 3600 give two lives, 2 + 2 = 4, and
    // the other 400 leave 1400 to wait, shown as 23:20. Jumping that far brings the fifth.
    gameUser().setReviveTime(shared<Clock>().now() - 4000);
    scene().refreshCoinAndLives();
    EXPECT_EQ(lives.getTotalLivesLabel()->getString(), "4");
    EXPECT_EQ(lives.getLivesCDLabel()->getString(), "23:20");

    GameDriver::jumpClock(1400);
    game.step();
    EXPECT_EQ(lives.getTotalLivesLabel()->getString(), "5");
    EXPECT_TRUE(lives.getLiveIsFull());
}

TEST_F(Hud, MissionTipsComeTwoAtMostAndAnnounceARewardOnce) {
    start();
    const auto tipsFor = [&](const std::vector<ActivityTaskType>& types) {
        // Lets earlier tips leave the screen first, or they would be counted with the new ones.
        game.pass(3);
        scene().showActivityTips(types);
        return countPictures("PlayLayerUI/tips_bg.png");
    };
    EXPECT_EQ(tipsFor({ActivityTaskTypePlayLevels, ActivityTaskTypeEarnStars, ActivityTaskTypeCollectColor}), 2);

    // Raises the count to exactly its goal, so the next tip announces the reward and the one after
    // must stay away.
    gameUser().setActivityTargetCounts(ActivityTaskTypeEarnStars,
                                       gameUser().getActivityTargetNums(ActivityTaskTypeEarnStars));
    EXPECT_EQ(tipsFor({ActivityTaskTypeEarnStars}), 1);
    EXPECT_EQ(countPictures("PlayLayerUI/tips_completed_en.png"), 1);
    EXPECT_EQ(tipsFor({ActivityTaskTypeEarnStars}), 0);
}

TEST_F(Hud, NoMissionTipWhileTheMissionsAreSwitchedOff) {
    game.java().setService("online.ActivityOpen", "0");
    start();
    scene().showActivityTips({ActivityTaskTypePlayLevels});
    EXPECT_EQ(countPictures("PlayLayerUI/tips_bg.png"), 0);
}

}  // namespace
