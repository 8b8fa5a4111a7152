// How pieces fall and slide after a clear: walls, portals, pits, keys and spawn cells.
#include "tests/Rules/RulesTest.h"

namespace {

class Falling : public RulesTest {
protected:
    /// Also forgets the walls and portals, for the next case.
    std::string afterFalling(std::string_view text) {
        lay(text);
        // Starts the fall directly, with no match to clear first.
        rules().dotsFall();
        table.settle();
        // The picture is drawn from the running board, which has its own state, so the level can
        // be reset before it is taken. A test must set its walls and portals again before each
        // call that needs them.
        resetLevel();
        return picture();
    }

    // Both records are needed, and each names the other's cell.
    void link(int entrance, int exit) {
        (level.getPortalsDic()[entrance] = recordAt<PortalCfg>(entrance, kPortalEnter)).setLinkedPortal(exit);
        (level.getPortalsDic()[exit] = recordAt<PortalCfg>(exit, kPortalExit)).setLinkedPortal(entrance);
    }
};

TEST_F(Falling, OnlyLoosePiecesFall) {
    EXPECT_EQ(afterFalling("r K X * / g . . . / . . . ."), ". . . . / r . . . / g K X *");
    EXPECT_EQ(afterFalling("r& g# B1 E Z / . . . . ."), "r& g# B1 E Z / . . . . .");
}

TEST_F(Falling, ADotSlidesOnlyIntoACellThatNothingCanReachFromAbove) {
    // The chained g cannot fall, so the cell below it is open to a slide. In the next case a loose
    // g stands above the column and falls in first.
    EXPECT_EQ(afterFalling("r g& / b& ."), ". g& / b& r");
    EXPECT_EQ(afterFalling(". g / r . / b& ."), ". . / r . / b& g");
    // With both sides open the dot slides to the right; the line below shows that it goes left
    // when there is no cell on the right.
    EXPECT_EQ(afterFalling(". r . / . O ."), ". . . / . O r");
    EXPECT_EQ(afterFalling(". r . / . O _"), ". . . / r O _");
}

TEST_F(Falling, AWallStopsAFallAndTwoThatCloseACornerStopASlide) {
    // One wall under cell 0 stops the fall but not the slide past it. The slide is stopped by a
    // wall on the right of that cell as well, or by one under its neighbour.
    level.getBoardsDic()[0] = recordAt<BoardCfg>(0, kBoardBottom);
    EXPECT_EQ(afterFalling("r . / . ."), ". . / . r");
    level.getBoardsDic()[0] = recordAt<BoardCfg>(0, kBoardRightBottom);
    EXPECT_EQ(afterFalling("r . / . ."), "r . / . .");
    for (const int cell : {0, 1}) level.getBoardsDic()[cell] = recordAt<BoardCfg>(cell, kBoardBottom);
    EXPECT_EQ(afterFalling("r g / . ."), "r g / . .");
}

TEST_F(Falling, AnEntranceLeadsOnlyToItsExit) {
    // Cell 9 leads to cell 2, so r and then g come out on the right, and cell 18 below the
    // entrance stays empty.
    link(9, 2);
    EXPECT_EQ(afterFalling("g _ . / r _ . / . _ _"), ". _ g / . _ r / . _ _");
    // The exit is taken by a chained dot, so r waits at the entrance and does not fall past it.
    link(0, 2);
    EXPECT_EQ(afterFalling("r _ g& / . _ ."), "r _ g& / . _ .");
    // Cell 11 is an exit now, and g directly above may not drop into it.
    link(0, 11);
    EXPECT_EQ(afterFalling(". _ g / _ _ ."), ". _ g / _ _ .");
}

TEST_F(Falling, ASlideBackIntoAPortalDoesNotGoRoundForEver) {
    // The dot slides from the exit, cell 0, into the entrance, cell 10, and has to come to rest
    // there.
    link(10, 0);
    EXPECT_EQ(afterFalling("r . / b& ."), ". . / b& r");
}

TEST_F(Falling, KeysHaveTheRightOfWay) {
    // Without the key, g would fall down its column to the last row, as in the slides above. The
    // key goes first and takes that cell.
    EXPECT_EQ(afterFalling(". g / K . / O ."), ". . / . g / O K");
    level.getBoardsDic()[1] = recordAt<BoardCfg>(1, kBoardBottom);
    // The wall under cell 1 leaves the middle cell to a slide from either side. The key wins it
    // from the right; between two plain dots the left one does.
    EXPECT_EQ(afterFalling("r . K / b& . b&"), "r . . / b& K b&");
    level.getBoardsDic()[1] = recordAt<BoardCfg>(1, kBoardBottom);
    EXPECT_EQ(afterFalling("r . g / b& . b&"), ". . g / b& r b&");
}

TEST_F(Falling, KeysAndCrownsLeaveOnAnExitForAFlatThousand) {
    level.setLevelType(kLevelTypeKey);
    level.setTargets({{kDotKey, 5}, {kDotCrown, 5}});
    // The exit is the third of four cells, and the pieces leave there without going on to the
    // fourth.
    level.getTerrains()[18] = recordAt<TerrainCfg>(18, kTerrainExit);
    EXPECT_EQ(afterFalling("C / K / . / ."), ". / . / . / .");
    EXPECT_EQ(board().getScore(), 2000);
    EXPECT_EQ(board().getTargetCountInteger(kDotKey), 1);
    EXPECT_EQ(board().getTargetCountInteger(kDotCrown), 1);
}

TEST_F(Falling, ASpawnCellFillsAllThatItReachesButNotWhenHeadless) {
    level.getTerrains()[1] = recordAt<TerrainCfg>(1, kTerrainEnter);
    // Six cells exist, and the outer ones can be filled only by slides from the middle column.
    lay("_ . _ / . . . / . _ .");
    rules().setVisual(false);
    rules().dotsFall();
    EXPECT_EQ(countPieces(), 0);

    rules().setVisual(true);
    rules().dotsFall();
    table.settle();
    EXPECT_EQ(countPieces(), 6);
}

}  // namespace
