// Every shipped tutorial, followed to its end on each of the five layouts.
#include <gmock/gmock.h>

#include "GameLayer/PlayLayer/Guide/GuideLayer.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine/core/Text.h"
#include "tools/driver/LevelDriver.h"

using namespace engine;

namespace {

constexpr int kStripeLessonLevel = 16;
constexpr float kTypingSeconds = 1.2f;

/// Does what the step shows, as a player would.
void follow(const GuideCfg& step, GameDriver& game, LevelDriver& level) {
    game.pass(kTypingSeconds);
    // Read before the step is followed, because the swap itself uses up the move.
    const int moves = level.board().getMoves();
    level.followTutorial();
    game.pass(1);
    ASSERT_TRUE(level.settle());
    // Only a swap that makes a match costs a move, so an unchanged count exposes a script that no
    // longer fits its board.
    if (step.getGuideContinueType() == kGuideContinueSwap) {
        EXPECT_LT(level.board().getMoves(), moves) << "the scripted swap made no match";
    }
}

class Tutorials : public testing::TestWithParam<Size> {};

}  // namespace

TEST_P(Tutorials, EachCanBeFollowedToItsEnd) {
    GameDriver game({.size = GetParam(), .java = false});
    game.launch();
    // Counts down once for each step followed. A step that no level leads to leaves it above 0,
    // and a step followed too often would wrap it round to a huge number.
    std::size_t stepsLeft = GameConfig::sharedInstance().getGuideCfgs().size();

    for (int number = 1; number <= kLastLevel; ++number) {
        int next = GameConfig::sharedInstance().getLevelCfg(number)->getGuideID();
        if (next == 0) continue;
        // The booster is set for each level, on for level 16 and off for the others, so that no
        // earlier choice carries over.
        game.launchAtLevel(number, [number](GameUser& user) {
            user.setPreItemChecked(kBoosterStripeDots, number == kStripeLessonLevel);
        });
        LevelDriver level(game);
        level.enter();

        for (; next != 0; --stepsLeft) {
            SCOPED_TRACE(testing::Message() << "level " << number << ", step " << next);
            const GuideLayer* shown = game.waitFor<GuideLayer>();
            ASSERT_TRUE(shown);
            ASSERT_EQ(shown->getID(), next);
            // Taken from the configuration, not from the layer, since it is read again after
            // follow, when the layer may be gone.
            const GuideCfg& step = *GameConfig::sharedInstance().getGuideCfg(next);
            if (step.getNextTurnGuide() != 0) {
                EXPECT_EQ(step.getNextGuide(), 0) << "the next step would not wait for the turn";
            }
            // An ASSERT inside follow returns from follow alone; this wrapper makes it end the
            // test too.
            ASSERT_NO_FATAL_FAILURE(follow(step, game, level));
            // A step leads on either at once or after a turn; when both numbers are 0 the tutorial
            // is over.
            next = step.getNextGuide() != 0 ? step.getNextGuide() : step.getNextTurnGuide();
        }
        EXPECT_FALSE(game.find<GuideLayer>()) << "level " << number;
    }
    EXPECT_EQ(stepsLeft, 0u) << "some steps belong to no level";
    EXPECT_THAT(game.warnings(), testing::IsEmpty());
}

// GoogleTest allows only letters, digits and underscores here; %g prints 768 without a decimal
// point, which gives names such as 768x1280.
INSTANTIATE_TEST_SUITE_P(Layouts, Tutorials,
                         testing::Values(Size{768, 1280}, Size{480, 854}, Size{480, 800}, Size{768, 1366},
                                         Size{768, 1024}),
                         [](const auto& layout) { return format("%gx%g", layout.param.width, layout.param.height); });
