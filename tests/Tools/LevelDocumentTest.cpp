// The editor's document: what each cell takes, and how goals and colours are chosen.
#include "GameLayer/Tools/Document/LevelDocument.h"

#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Targets = std::vector<TargetCfg>;

// Works on the document alone, without screen or touches. Every test starts from an empty level
// whose terrain has been reset, so that its cells take pieces.
class EditedLevel : public EngineTest {
protected:
    EditedLevel() { board.resetTerrain(); }

    // The text of one row as it would be saved. Lines count from 1 and hold nine cells each, so
    // cell 10 is the second entry of Line2.
    std::string written(const char* layer, const char* line) const {
        return document.toDictionary(1)->get<engine::Dictionary>(layer)->getString(line);
    }

    LevelDocument document{LevelCfg{}};
    // Refers into document, which therefore has to be declared first.
    EditedBoard& board = document.board;
};

TEST_F(EditedLevel, OnlyWallsGoOnACellThatHoldsNoPieces) {
    for (const TerrainType terrain : {kTerrainNone, kTerrainKeng}) {
        board.paintTerrain(0, terrain);
        board.paintDot(0, kDotRed);
        board.paintIce(0, kTerrainEffectIce);
        board.addPortal(0, 1);
        // Cell 0 is tried as the entrance and as the exit. Both pairs must be refused whole, so
        // cell 1 has no portal either.
        board.addPortal(1, 0);
        board.paintWall(0, kBoardRight);
        EXPECT_EQ(board.getDot(0).getType(), kDotRandom);
        EXPECT_EQ(board.getIce(0), kTerrainEffectNone);
        EXPECT_EQ(board.getPortal(1), recordAt<PortalCfg>(1, kPortalNone));
        EXPECT_EQ(board.getWalls(0), kBoardRight);
    }
}

TEST_F(EditedLevel, APuzzlePieceTakesEachColourOnceAndGivesWayOnlyToNoDot) {
    // Green and yellow are added as 1 and 3, which gives the 13 in the second place of the line.
    // The second green and the key change nothing.
    for (const DotType brush : {kDotPuzzle, kDotGreen, kDotYellow, kDotGreen, kDotKey}) board.paintDot(1, brush);
    EXPECT_EQ(written("Puzzle", "Line1"), "{0,13,0,0,0,0,0,0,0}");
    board.paintDot(1, kDotNone);
    // With no dot on the cell there is nothing to chain or freeze, so both calls must leave it as
    // it is.
    board.paintChain(1);
    board.paintFrozen(1, 2);
    EXPECT_EQ(board.getDot(1), recordAt<DotCfg>(1, kDotNone));
    EXPECT_EQ(board.getFrozen(1), 0);
}

TEST_F(EditedLevel, AKeyTakesAChainButNoStripe) {
    board.paintDot(0, kDotKey);
    board.paintEffect(0, kDotExtRow);
    board.paintChain(0);
    EXPECT_EQ(board.getDot(0).getType(), kDotKey);
    EXPECT_EQ(board.getDot(0).getExtType(), kDotExtNone);
    EXPECT_TRUE(board.getDot(0).getChainned());
    // The brush for no effect clears the chain as well as any stripe or bomb.
    board.paintEffect(0, kDotExtNone);
    EXPECT_FALSE(board.getDot(0).getChainned());
}

TEST_F(EditedLevel, WallsJoinAndPart) {
    std::vector<BoardType> seen;
    // A second, different wall joins the first. Painting right on a cell that has both leaves only
    // right, so a brush is not a plain on and off switch, and kBoardNone clears the cell.
    for (const BoardType brush : {kBoardRight, kBoardBottom, kBoardRight, kBoardNone}) {
        board.paintWall(4, brush);
        seen.push_back(board.getWalls(4));
    }
    EXPECT_THAT(seen, ElementsAre(kBoardRight, kBoardRightBottom, kBoardRight, kBoardNone));
}

TEST_F(EditedLevel, ANewPortalPairLeavesNoEndOfAnOldOne) {
    board.addPortal(10, 11);
    board.addPortal(19, 20);
    // Takes an end from each of the two older pairs, so their other ends, cells 11 and 19, must be
    // cleared. The next two calls, a cell linked to itself and a drag that ends on no cell, add
    // nothing.
    board.addPortal(10, 20);
    board.addPortal(12, 12);
    board.addPortal(12, kNoCell);
    // An entry is the linked cell followed by the kind of end: 201 is cell 20 and 1 for an
    // entrance, 102 is cell 10 and 2 for an exit.
    EXPECT_EQ(written("Portal", "Line2"), "{0,201,0,0,0,0,0,0,0}");
    EXPECT_EQ(written("Portal", "Line3"), "{0,0,102,0,0,0,0,0,0}");
    board.removePortal(20);
    EXPECT_EQ(board.getPortal(10), recordAt<PortalCfg>(10, kPortalNone));
}

namespace {

LevelCfg collectLevel(std::vector<TargetCfg> targets) {
    LevelCfg level;
    level.setLevelType(kLevelTypeCollect);
    level.setTargets(std::move(targets));
    return level;
}

}  // namespace

TEST(LevelProperties, TheLowestFourCollectGoalsFillTheSlots) {
    // Kind 3 drops out because its number is 0. Of the five left, sorted by kind, the first four
    // are kept and 15 is left over.
    const LevelProperties properties(collectLevel({{15, 1}, {11, 2}, {3, 0}, {5, 3}, {2, 4}, {14, 5}}));
    EXPECT_EQ(properties.getTargets(), (Targets{{2, 4}, {5, 3}, {11, 2}, {14, 5}}));
}

TEST(LevelProperties, ASpareSlotNeverRepeatsTheKindOfAGoal) {
    const LevelProperties properties(collectLevel({{3, 10}, {5, 10}}));
    const std::vector<TargetCfg> slots{
        {properties.getCollect1KindNum(), properties.getCollect1Num()},
        {properties.getCollect2KindNum(), properties.getCollect2Num()},
        {properties.getCollect3KindNum(), properties.getCollect3Num()},
        {properties.getCollect4KindNum(), properties.getCollect4Num()},
    };
    // The two goals fill the first slots. The spare ones have the number 0 and kinds that differ
    // from 3, from 5 and from each other.
    EXPECT_THAT(slots, ElementsAre(TargetCfg{3, 10}, TargetCfg{5, 10}, TargetCfg{6, 0}, TargetCfg{4, 0}));
}

TEST(LevelProperties, AGoalKindStepsOverThoseOfTheOtherSlots) {
    LevelProperties properties{LevelCfg{}};
    std::vector<TargetType> seen;
    for (int press = 0; press < 6; ++press) {
        // Slots count from 0, so 3 is the fourth. The sixth press brings it round to 4 again,
        // without having stopped at a kind that another slot holds.
        properties.stepCollectKind(3);
        seen.push_back(properties.getCollect4KindNum());
    }
    EXPECT_THAT(seen, ElementsAre(5, 6, 11, 14, 15, 4));
}

TEST(LevelProperties, AnEmptyGoalGetsTheLeastOfItsType) {
    LevelProperties properties{LevelCfg{}};
    // Each pair is the goal's kind and its least number, in the order in which the level types
    // follow one another. The fourth step leads back to the score type.
    for (const TargetCfg least : Targets{{0, 1000}, {1, 1}, {12, 1}, {9, 1}}) {
        properties.fillEmptyGoal();
        EXPECT_THAT(properties.getTargets(), ElementsAre(least));
        properties.stepLevelType();
    }
    EXPECT_EQ(properties.getLevelType(), kLevelTypeScore);
}

TEST(LevelProperties, RandomColoursStayWhileThereAreColoursToDraw) {
    LevelCfg level;
    level.setDotsList({kDotRandom, kDotRed, kDotGreen, kDotRandom});
    LevelProperties properties(level);
    // Colours come out sorted, with a random one as 7. Two fit beside two fixed colours, but with
    // 3 and 4 switched on as well only one of them stays.
    EXPECT_THAT(properties.getColours(), ElementsAre(1, 5, 7, 7));
    properties.setDot3Able(true);
    properties.setDot4Able(true);
    EXPECT_THAT(properties.getColours(), ElementsAre(1, 3, 4, 5, 7));
}

}  // namespace
