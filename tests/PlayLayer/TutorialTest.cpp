// Tutorial steps in the play scene: what each lets through and what ends it.
#include "GameLayer/Alert/Shops/BuyItemAlert.h"
#include "GameLayer/PlayLayer/Guide/GuideLayer.h"
#include "tests/PlayLayer/PlayTest.h"
#include "tools/driver/Routes.h"

using namespace engine;

namespace {

// Runs short tutorials made by the tests and checks which touches get through, when a step gives
// way to the next and when the lesson is over. step() builds a step with no follower, the test
// links and adjusts its steps, and startWith() registers them and starts the level at the first.
// From then on stepShown() tells which step is on screen, with 0 for none. Between turns a lesson
// can be active with nothing shown, so its end is checked on the guide itself.
constexpr int kNoStep = 0;

class Lesson : public PlayTest {
protected:
    static GuideCfg step(int id, GuideContinueType endsBy) {
        GuideCfg cfg;
        cfg.setID(id);
        cfg.setGuideContinueType(endsBy);
        // Zero means no follower. The next guide takes over at once, the next turn guide after the
        // board has settled.
        cfg.setNextGuide(0);
        cfg.setNextTurnGuide(0);
        cfg.setShadow(true);
        cfg.setContent_en("Look here.");
        // A step that ends by tapping takes the tap wherever it lands; the others depend on the
        // touch area.
        cfg.setContinueIgnoreTouchArea(endsBy == kGuideContinueTap);
        cfg.getDialogPos().setPoint({10, 10}, zentar::kZTResolution768x1280);
        cfg.getHighLightArea().setRect({}, zentar::kZTResolution768x1280);
        // Empty by default, so a test whose step needs the booster bar or the board sets a
        // rectangle of its own.
        cfg.getTouchAbleArea().setRect({}, zentar::kZTResolution768x1280);
        return cfg;
    }

    void startWith(const std::vector<GuideCfg>& steps) {
        for (const GuideCfg& each : steps) GameConfig::sharedInstance().setGuideCfg(each);
        // Only the first step is tied to the level; later ones are reached through the links. The
        // list must not be empty.
        level.setGuideID(steps.front().getID());
        start();
    }

    int stepShown() const {
        const auto layers = game.findAll<GuideLayer>();
        EXPECT_LE(layers.size(), 1);
        return layers.empty() ? kNoStep : layers.front()->getID();
    }
};

TEST_F(Lesson, ASwapStepLetsThroughOnlyItsSwapAndTheNextStepWaitsForTheTurn) {
    // Two matches stand ready: 11 with 2 completes the top row, and 65 with 74 the bottom one. The
    // second is a good move but not the lesson's, so it must be refused.
    putPurple({0, 1, 11, 72, 73, 65});
    GuideCfg swap = step(101, kGuideContinueSwap);
    swap.setHandStartIndex(2);
    swap.setHandEndIndex(11);
    swap.setNextTurnGuide(102);
    startWith({swap, step(102, kGuideContinueTap)});

    play.swap({65, 74});
    // Starts from the right dot but goes the wrong way.
    play.swap({11, 12});
    game.pressBackKey();
    EXPECT_TRUE(scene().touchGate().isOpen());
    EXPECT_EQ(stepShown(), 101);

    // The hand points from 2 to 11; the same swap made from the other end counts too.
    play.swap({11, 2});
    EXPECT_EQ(stepShown(), kNoStep);
    ASSERT_TRUE(play.settle());
    EXPECT_EQ(stepShown(), 102);

    play.tapCell(40);
    EXPECT_EQ(stepShown(), 102) << "the first tap only finishes the text";
    play.tapCell(40);
    EXPECT_FALSE(scene().tutorial().getGuide());

    start();
    EXPECT_EQ(stepShown(), kNoStep) << "a tutorial is shown once";
}

TEST_F(Lesson, BoosterStepsEndByChoosingAndByUsing) {
    GuideCfg choose = step(101, kGuideContinueChooseItem);
    GuideCfg use = step(102, kGuideContinueUseItem);
    choose.setNextGuide(use.getID());
    // The areas are set on the steps themselves before startWith() receives its copies.
    for (GuideCfg* each : {&choose, &use})
        each->getTouchAbleArea().setRect({0, 0, 768, 1000}, zentar::kZTResolution768x1280);
    startWith({choose, use});

    play.armBooster(kBoosterCrayon);
    EXPECT_EQ(stepShown(), 102);
    play.tapCell(40);
    ASSERT_TRUE(play.settle());
    EXPECT_FALSE(scene().tutorial().getGuide());
    EXPECT_EQ(gameUser().getItemCount(kBoosterCrayon), 2);
}

TEST_F(Lesson, ABoosterStepWithNoStockOpensAShopThatCanBeClosed) {
    GuideCfg choose = step(101, kGuideContinueChooseItem);
    choose.getTouchAbleArea().setRect({0, 0, 768, 200}, zentar::kZTResolution768x1280);
    // Takes away whatever stock the player has, so choosing the booster opens the shop.
    gameUser().addItemCount(kBoosterCrayon, -gameUser().getItemCount(kBoosterCrayon));
    startWith({choose});

    play.armBooster(kBoosterCrayon);
    ASSERT_TRUE(game.find<BuyItemAlert>());
    press(game, "BuyItemAlert/close.png");
    EXPECT_FALSE(game.find<BuyItemAlert>());
    EXPECT_EQ(stepShown(), 101) << "the step still waits for its booster";

    play.armBooster(kBoosterCrayon);
    ASSERT_TRUE(game.find<BuyItemAlert>());
    // The back key must reach the shop even though a step is still waiting behind it.
    game.pressBackKey();
    game.pass(1);
    EXPECT_FALSE(game.find<BuyItemAlert>());
}

TEST_F(Lesson, AChainThatLoopsEnds) {
    GuideCfg first = step(101, kGuideContinueTap);
    GuideCfg second = step(102, kGuideContinueTap);
    first.setNextGuide(second.getID());
    second.setNextGuide(first.getID());
    startWith({first, second});
    // Step 102 leads back to 101, which has been shown already, so the lesson ends there instead
    // of starting over.
    for (const int expected : {101, 102}) {
        // Gives the text time to finish, so that one tap ends the step and is not spent on
        // completing the text.
        game.pass(1.5f);
        EXPECT_EQ(stepShown(), expected);
        play.tapCell(40);
    }
    EXPECT_EQ(stepShown(), kNoStep);
    EXPECT_FALSE(scene().tutorial().getGuide());
}

TEST_F(Lesson, SkippingFreesTheBoardForGood) {
    GuideCfg first = step(101, kGuideContinueTap);
    first.setNextTurnGuide(102);
    startWith({first, step(102, kGuideContinueTap)});
    press(game, "Guide/btn_skip_en.png");
    // The turn would have brought up step 102 had the lesson not been skipped.
    ASSERT_TRUE(play.playAMove());
    EXPECT_EQ(board().getMoves(), kMoves - 1);
    EXPECT_EQ(stepShown(), kNoStep);
}

TEST_F(Lesson, TheStripeLessonWaitsForAStartWithItsBooster) {
    level.setLevel(16);
    // Removes any mark that the lesson was seen, so its absence on the first start is due to the
    // missing booster.
    gameUser().getGuideMarkerDic().erase(level.getLevel());
    startWith({step(101, kGuideContinueTap)});
    EXPECT_EQ(stepShown(), kNoStep);

    // The start without the booster must not use up the lesson. This time it appears, with the two
    // stripes on fixed cells, 46 and 49.
    gameUser().setPreItemChecked(kBoosterStripeDots, true);
    start();
    EXPECT_EQ(stepShown(), 101);
    EXPECT_EQ(board().getDot(46)->getExtType(), kDotExtRow);
    EXPECT_EQ(board().getDot(49)->getExtType(), kDotExtColumn);
}

}  // namespace
