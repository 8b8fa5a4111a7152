// The title and the scrolling map: where the map opens, what a tap starts, and what comes to the player there.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "GameLayer/Alert/Gifts/FeatureAlert.h"
#include "GameLayer/Alert/Gifts/ShareResultAlert.h"
#include "GameLayer/Alert/Gifts/WelcomeItemAlert.h"
#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Common/Guide/GuideNewLayer.h"
#include "GameLayer/MapLayer/Levels/LevelButton.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "GameLayer/MapLayer/Scenery/MoveByYSprite.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/time/Clock.h"
#include "tools/driver/Routes.h"

using namespace engine;

namespace {

// Opens the map with a prepared player and checks what is in view, what taps, drags and the back
// key do, and what survives a restart. Most tests come in through openMapAt(), whose callback
// changes the user's data before the checks, while the first walks through the title as a player
// would. buttonOf(), shows() and isHeadOn() read the live scene, so their answers hold only until
// the map moves or time passes.
class MapJourney : public testing::Test {
protected:
    ~MapJourney() override { EXPECT_EQ(game.warnings(), std::vector<std::string>{}); }

    /// Null while it is out of view.
    LevelButton* buttonOf(int level) const {
        // Only levels near the view have a button to find, so a caller that uses the result
        // directly must know that the level is in view.
        const auto buttons = game.findAll<LevelButton>();
        const auto button = std::ranges::find(buttons, level, &LevelButton::getLevel);
        return button == buttons.end() ? nullptr : *button;
    }

    bool shows(std::string_view text) const {
        return std::ranges::count(game.findAll<zentar::ZTLabelSpriteFrame>(), text,
                                  &zentar::ZTLabelSpriteFrame::getString) > 0;
    }

    bool isHeadOn(int level) const {
        // Needs both the head and the level's button in the scene, as neither pointer is checked.
        const Point above = game.findPicture("MapLayerUI/icon.png")->getPosition() - buttonOf(level)->getPosition();
        // The head must be centred on the button within 0.1 and stand above its position by less
        // than the button's height.
        return std::abs(above.x) < 0.1f && above.y > 0 && above.y < buttonOf(level)->getContentSize().height;
    }

    GameDriver game;
};

TEST_F(MapJourney, AReturningPlayerComesThroughTheTitleAndLeavesByIt) {
    game.launchAtLevel(40, [](GameUser& user) {
        user.setPlayingLevel(2);
        user.setLastDailyRewardTime(shared<Clock>().now());
    });
    game.relaunch();
    ASSERT_TRUE(game.waitFor<MainLayer>());
    EXPECT_EQ(game.logged("event [NewUser"), 0);

    press(game, "MainLayerUI/btn_play.png");
    ASSERT_TRUE(game.waitFor<MapLayer>());
    game.pass(1.5f);
    // The map opens on the current level 40: the playing level 2, set before the relaunch, no
    // longer counts.
    ASSERT_TRUE(buttonOf(40));
    EXPECT_NEAR(buttonOf(40)->worldBoundingBox().centre().y, winSize().height / 2, 0.1);

    press(game, "MapLayerUI/gift.png");
    game.pressBackKey();
    game.pass(1);
    EXPECT_FALSE(game.find<FeatureAlert>());
    ASSERT_TRUE(game.find<MapLayer>()) << "the first press only closes the featured game";

    game.pressBackKey();
    ASSERT_TRUE(game.waitFor<MainLayer>());
    game.pressBackKey();
    EXPECT_TRUE(shared<Director>().hasEnded());
}

TEST_F(MapJourney, AfterALevelTheMapOpensOnThatLevel) {
    // Without a relaunch the playing level decides the place, so 20 is in view and the player's
    // furthest level, 60, is not.
    openMapAt(game, 60, [](GameUser& user) { user.setPlayingLevel(20); });
    EXPECT_TRUE(buttonOf(20));
    EXPECT_FALSE(buttonOf(60));
}

TEST_F(MapJourney, ALevelOutOfRangeIsRepaired) {
    // Too high and negative both become the last level, while 0 becomes the first.
    for (const auto& [saved, repaired] : {std::pair{500, kLastLevel}, {-3, kLastLevel}, {0, 1}}) {
        openMapAt(game, 1, [level = saved](GameUser& user) {
            user.setCurrentLevel(level);
            user.setCurrentHeadLevel(level);
        });
        EXPECT_EQ(gameUser().getCurrentLevel(), repaired);
    }
}

TEST_F(MapJourney, OnlyATapOnAnOpenLevelStartsIt) {
    openMapAt(game, 2);
    // Level 3 lies beyond the player's level 2, so this tap must do nothing.
    game.tap(*buttonOf(3));
    const Point from = buttonOf(2)->worldBoundingBox().centre();
    // Starts on an open level, but a move of 15 sideways makes it a drag and not a tap.
    game.drag(from, from + Point{15, 0});
    game.pass(1);
    EXPECT_FALSE(game.find<GameStartAlert>());

    game.tap(*buttonOf(1));
    ASSERT_TRUE(game.find<GameStartAlert>());
    EXPECT_EQ(game.find<GameStartAlert>()->getLevel(), 1);
}

TEST_F(MapJourney, NoFixedButtonCoversTheLevelThatTheMapOpensOn) {
    // With the player on the last level every button is open, so a tap that starts nothing points
    // to something lying over the button.
    openMapAt(game, kLastLevel);
    for (int level = 1; level <= kLastLevel; ++level) {
        // Decides only where the next map opens; the player's own level stays the last.
        gameUser().setPlayingLevel(level);
        game.skipTo([] { return MapLayer::scene(false); });
        game.tap(*buttonOf(level));
        const GameStartAlert* start = game.find<GameStartAlert>();
        EXPECT_TRUE(start && start->getLevel() == level) << "level " << level;
    }
}

TEST_F(MapJourney, TheWholeMapCanBeScrolledAndEveryDecorationComesAndGoes) {
    openMapAt(game, 1);
    // The pointers are kept through all the drags, which relies on the decorations staying in the
    // tree while they are out of view.
    const auto decorations = game.findAll<MoveByYSprite>();
    ASSERT_FALSE(decorations.empty());
    // Holds the different x values of each decoration. One that never moved would end with a
    // single entry.
    std::map<const Node*, std::set<float>> places;
    std::set<int> levelsSeen;
    // Each drag covers 0.2 of the window's height, so 60 of them make 12 heights.
    for (int drag = 0; drag < 60; ++drag) {
        game.drag(winSize().at({0.5f, 0.6f}), winSize().at({0.5f, 0.4f}), 1);
        for (const Node* decoration : decorations) places[decoration].insert(decoration->getPosition().x);
        // Buttons come and go with the view, so the levels are gathered after each drag; the set
        // drops repeats, and its size is the number of different levels seen.
        for (const LevelButton* button : game.findAll<LevelButton>()) levelsSeen.insert(button->getLevel());
    }
    EXPECT_EQ(std::ssize(levelsSeen), kLastLevel);
    EXPECT_TRUE(game.findPicture("MapLayer/comingsooncloud.pvr.ccz"));
    for (const MoveByYSprite* decoration : decorations)
        EXPECT_GT(places[decoration].size(), 1u) << decoration->getPictureName();
}

TEST_F(MapJourney, ADecorationRestsFarFromItsHeightAndStandsInViewNearIt) {
    openMapAt(game, 1);
    for (const MoveType moveType : {MoveTypeLeft, MoveTypeRight}) {
        MoveByYSprite* decoration = MoveByYSprite::create("MapLayer/tree3.pvr.ccz", moveType);
        decoration->setMinPosX(10);
        decoration->setMaxPosX(30);
        decoration->setEnterPosY(100);
        decoration->setEnterMaxPosY(200);
        decoration->setLeaveMaxPosY(400);
        decoration->setLeavePosY(500);
        // A left decoration rests at its smallest x and comes in to its largest, a right one the
        // other way round. At 150, halfway from 100 to 200, both stand at (10 + 30) / 2 = 20; from
        // 200 to 400 they stay in view, and by 500 they are back at rest.
        const float rest = moveType == MoveTypeLeft ? 10 : 30;
        const float inView = moveType == MoveTypeLeft ? 30 : 10;
        const struct {
            float scrollY;
            float x;
        } cases[] = {{0, rest},     {100, rest},   {150, (rest + inView) / 2}, {200, inView},
                     {399, inView}, {400, inView}, {450, (rest + inView) / 2}, {500, rest},
                     {900, rest}};
        for (const auto& [scrollY, x] : cases)
            EXPECT_FLOAT_EQ(decoration->getPosXByMapPosY(scrollY), x) << moveType << " at " << scrollY;
    }
}

TEST_F(MapJourney, LivesComeBackWhileThePlayerWaits) {
    openMapAt(game, 2, [](GameUser& user) { user.setTotalLives(3); });
    // 1999.5 seconds bring one life, and 26:40 is 1600 seconds to the next: together about 3600,
    // or two lives at 1800 each. The half second keeps the label away from a change of second.
    gameUser().setReviveTime(shared<Clock>().now() - 1999.5);
    game.step();
    EXPECT_EQ(gameUser().getTotalLives(), 4);
    EXPECT_TRUE(shows("26:40"));

    // Time for three more lives is enough to fill up from 4, and the count must stop at
    // kFullLives.
    GameDriver::jumpClock(3 * kSecondsPerLife);
    game.step();
    EXPECT_EQ(gameUser().getTotalLives(), kFullLives);
    EXPECT_TRUE(shows("full"));
}

TEST_F(MapJourney, ANewBoosterIsAnnouncedBeforeTheHeadWalks) {
    constexpr int kCrayonLevel = 11;
    // The head is one level behind the player, so it has a walk to make, which the announcement
    // must hold back.
    openMapAt(game, kCrayonLevel, [](GameUser& user) { user.setCurrentHeadLevel(kCrayonLevel - 1); });
    EXPECT_TRUE(game.find<WelcomeItemAlert>());
    EXPECT_TRUE(isHeadOn(kCrayonLevel - 1));

    // The 3 leaves the head time to walk once the announcement is closed.
    press(game, "WelcomeItemAlert/button.png", 3);
    EXPECT_TRUE(isHeadOn(kCrayonLevel));
    EXPECT_FALSE(game.find<GameStartAlert>());
    game.tap(*buttonOf(kCrayonLevel));
    EXPECT_TRUE(game.find<GameStartAlert>());
}

TEST_F(MapJourney, TheBackKeyEndsTheChallengeTutorialWithoutLeavingTheMap) {
    openMapAt(game, 3, [](GameUser& user) { user.setChallengeItemGuideed(false); });
    // Turns null when the guide is destroyed, so the later check proves that it is gone and not
    // merely hidden.
    const WeakPtr<GuideNewLayer> guide = game.find<GuideNewLayer>();
    ASSERT_TRUE(guide);
    game.pressBackKey();
    game.pass(2);
    EXPECT_FALSE(guide);
    EXPECT_TRUE(game.find<MapLayer>());

    // Ending the tutorial by the back key must also be saved, or it would come again after a
    // restart.
    game.kill();
    game.launch();
    EXPECT_TRUE(gameUser().getChallengeItemGuideed());
}

TEST_F(MapJourney, InvitingFriendsIsRewardedOnce) {
    openMapAt(game, 2);
    for (const auto& [outcome, hasDialog] : {std::pair{"failure", true}, {"success", true}, {"success", false}}) {
        game.java().setService("invite", outcome);
        press(game, "MapLayerUI/btn_FB.png");
        ShareResultAlert* result = game.find<ShareResultAlert>();
        EXPECT_EQ(result != nullptr, hasDialog) << outcome;
        // Closed here so that the next round cannot find this round's dialog.
        if (result) result->closeAction();
    }
    game.kill();
    game.launch();
    // The pay of a single success. A failure or a second success that paid would raise it.
    EXPECT_EQ(gameUser().getTotalCoins(), 20);
}

TEST(MapTop, TheComingSoonCloudRestsBelowTheCountersOnEveryScreen) {
    for (const Size size :
         {Size{480, 800}, {480, 854}, {640, 960}, {640, 1136}, {768, 1024}, {768, 1280}, {768, 1366}, {1536, 2048}}) {
        // The window's size is given when the driver is built, so each screen needs a driver of
        // its own.
        GameDriver game({.size = size, .java = false});
        openMapAt(game, kLastLevel);
        // Two quick drags and a slower one, each over half the window's height, push the map
        // against its upper end.
        for (const float seconds : {0.1f, 0.1f, 1.f}) {
            game.drag(winSize().at({0.6f, 0.7f}), winSize().at({0.6f, 0.2f}), seconds);
            game.pass(3);
        }
        // Y grows upwards, so the words are clear of the counters when their top edge lies under
        // the bottom edge of live.png.
        const Node* words = game.findPicture("MapLayer/comingsoon_en.pvr.ccz");
        EXPECT_TRUE(words && words->worldBoundingBox().maxY() <
                                 game.findPicture("MapLayerUI/live.png")->worldBoundingBox().minY())
            << size.width << "x" << size.height;
    }
}

}  // namespace
