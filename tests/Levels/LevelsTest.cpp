// The shipped levels and tables: each level can be played and won, and every chest pays.
#include <gmock/gmock.h>

#include <set>

#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "tools/driver/GameDriver.h"

using namespace engine;

namespace {

/// The cells that new dots can reach once the obstacles are gone: by falling, by sliding, and through portals.
std::set<int> refilledCells(const LevelCfg& level) {
    // Serves both as the result and as the mark of visited cells, which is what ends the recursion
    // when paths meet or portals lead in a circle.
    std::set<int> reached;
    const std::function<void(int)> reach = [&](int cell) {
        if (!reached.insert(cell).second) return;
        // A dot in an entrance goes on from the linked cell only, so the cells below and beside
        // the entrance are not tried from here.
        if (level.getPortal(cell).getType() == kPortalEnter) return reach(level.getPortal(cell).getLinkedPortal());
        // True if a dot can drop straight into the target: the cell above holds pieces and has no
        // wall at its bottom.
        const auto fedFromAbove = [&level](int target) {
            return holdsPieces(level.getTerrain(cellAbove(target)).getType()) &&
                   !hasBottomWall(level.getBoard(cellAbove(target)));
        };
        for (const int side : {-1, 0, 1}) {
            const int target = cellBeside(cell, side, 1);
            const bool open = level.getTerrain(target).canEnter() && level.getPortal(target).getType() != kPortalExit;
            // Straight down (side 0) needs an open way from above, while a slide to either side
            // counts only if nothing can drop into the target. A portal's exit is left out, since
            // it is reached through its entrance.
            if (open && fedFromAbove(target) == (side == 0)) reach(target);
        }
    };
    for (int cell = 0; cell < kCellCount; ++cell)
        if (level.getTerrain(cell).isEnterTerrain()) reach(cell);
    return reached;
}

/// The most of a goal that the level can ever yield.
int supplyOf(TargetType goal, const GameData& board) {
    // The largest int, so that a supply without end meets whatever need a goal states.
    constexpr int kEndless = std::numeric_limits<int>::max();
    const LevelCfg& level = board.getCfg();
    // Black dots have a spawn chance of their own; keys and crowns share the one for items.
    const bool spawns = goal == kDotBlack
                            ? level.getBlackCreatedProbability() > 0
                            : (goal == kDotKey || goal == kDotCrown) && level.getItemCreatedProbability() > 0;
    if (goal == kTargetScore || spawns) return kEndless;
    // A listed colour keeps falling in. An unlisted one counts as 0, even if dots of that colour
    // are placed on the board.
    if (isColour(goal))
        return std::count(level.getDotsList().begin(), level.getDotsList().end(), goal) > 0 ? kEndless : 0;

    int supply = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const DotInfo* dot = board.getDot(cell);
        // Ice is counted by cell, not by layer, so double ice adds 1 like single ice.
        if (goal == kTargetIce)
            supply += board.getTerrainEffect(cell).getType() != kTerrainEffectNone;
        else if (dot && dot->getCollectTargetType() == goal)
            supply += dot->isBalloon() ? dot->getType() - kDotBalloon + 1 : 1;
    }
    return supply;
}

// GoogleTest builds a new fixture for each test, so each one starts from a newly launched game.
class Shipped : public testing::Test {
protected:
    Shipped() { m_game.launch(); }

    static const GameConfig& config() { return GameConfig::sharedInstance(); }

    GameDriver m_game{{.java = false}};
};

}  // namespace

TEST_F(Shipped, EveryLevelIsWellFormed) {
    ASSERT_EQ(config().getAllLevelCfgs().size(), kLastLevel);
    for (const auto& [number, level] : config().getAllLevelCfgs()) {
        SCOPED_TRACE(testing::Message() << "level " << number);
        GameData board;
        // Stops the test on failure, because supplyOf reads this board further down.
        ASSERT_TRUE(board.initWithLevel(number)) << board.getFault();
        EXPECT_EQ(level->getLevel(), number);
        EXPECT_GT(level->getLimit(), 0);
        EXPECT_GT(level->getOneStarScore(), 0);
        EXPECT_GT(level->getTwoStarScore(), level->getOneStarScore());
        EXPECT_GT(level->getThreeStarScore(), level->getTwoStarScore());
        // A guide ID of 0 means that the level has no tutorial; any other has to lead to an
        // existing step.
        EXPECT_TRUE(level->getGuideID() == 0 || config().getGuideCfg(level->getGuideID()));

        EXPECT_THAT(level->getTargets(), testing::SizeIs(testing::AllOf(testing::Ge(1), testing::Le(4))));
        // A need above the supply would make the level impossible to win, however well it is
        // played.
        for (const TargetCfg& goal : level->getTargets())
            EXPECT_GE(supplyOf(goal.type, board), goal.need) << "goal " << goal.type;
        const auto& terrains = level->getTerrains();
        const bool hasExit = std::any_of(terrains.begin(), terrains.end(), [](auto t) { return t.isExitTerrain(); });
        // Checked both ways: a key level needs an exit, and no other type may have one.
        EXPECT_EQ(hasExit, level->getLevelType() == kLevelTypeKey);

        const std::set<int> refilled = refilledCells(*level);
        // Also checked both ways: a cell for pieces that nothing refills would stay empty, and
        // dots must not get into a cell that holds none.
        for (int cell = 0; cell < kCellCount; ++cell)
            EXPECT_EQ(refilled.contains(cell), holdsPieces(level->getTerrain(cell).getType())) << "cell " << cell;
    }
    EXPECT_THAT(m_game.warnings(), testing::IsEmpty());
}

TEST_F(Shipped, EachLevelHasAShapeAndAPlaceOfItsOwn) {
    constexpr float kButtonWidth = 50;
    std::map<PerCell<bool>, int> shapes;
    for (const auto& [number, level] : config().getAllLevelCfgs()) {
        PerCell<bool> shape;
        std::transform(level->getTerrains().begin(), level->getTerrains().end(), shape.begin(),
                       [](const TerrainCfg& terrain) { return holdsPieces(terrain.getType()); });
        // An insertion that finds the shape already there returns the older entry, whose number
        // differs from this one.
        EXPECT_EQ(shapes.try_emplace(shape, number).first->second, number) << "has the shape of an earlier level";
        // Each pair is measured once, from the higher number; the positions must lie more than 50
        // apart.
        for (int earlier = 1; earlier < number; ++earlier)
            EXPECT_GT(level->getMapPosition().distanceTo(config().getLevelCfg(earlier)->getMapPosition()), kButtonWidth)
                << number;
    }
}

TEST_F(Shipped, NeighbouringLevelsHaveGoalsOfOtherTypes) {
    for (int number = 2; number <= kLastLevel; ++number)
        EXPECT_NE(config().getLevelCfg(number)->getLevelType(), config().getLevelCfg(number - 1)->getLevelType())
            << number;
}

TEST_F(Shipped, NoChallengeStartsWhereABoosterIsAnnounced) {
    for (int id = 1; id <= kBoosterCount; ++id) {
        // Has to stop the test on null, because the loop below dereferences the booster.
        ASSERT_TRUE(config().getBooster(id));
        for (const auto& [number, challenge] : config().getChallengeCfgs())
            EXPECT_NE(challenge.getStartLevel(), config().getBooster(id)->getUnlockLevel()) << "challenge " << number;
    }
}

TEST_F(Shipped, EveryOpeningOfEveryChestYieldsAPrize) {
    // Fills in the chests, so it has to come before they are read.
    gameUser().refreshTodayActivityTasks();
    ASSERT_EQ(gameUser().getActivityBoxInfos().size(), kActivityBoxPoints.size());
    for (auto& [id, chest] : gameUser().getActivityBoxInfos()) {
        ASSERT_EQ(chest.getBonusItems().size(), ActivityBoxInfo::kPrizeCount);
        EXPECT_EQ(chest.getCurrentCost(), 0);
        // Each round claims one prize, so the draws are tried with every number of prizes left,
        // from the full chest down to the last one.
        while (!chest.getBonusArrayWithoutClaimed().empty()) {
            // The draw is random, so a single success would prove little; 200 in a row make a rare
            // empty draw likely to show.
            for (int draw = 0; draw < 200; ++draw) ASSERT_TRUE(chest.randomABoxForBonus()) << "chest " << id;
            chest.randomABoxForBonus()->setGetted(true);
        }
    }
}
