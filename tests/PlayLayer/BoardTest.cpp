// The board on screen: its geometry and walls, swaps by touch, beams, a redrawn board, hints and pausing.
#include "GameLayer/Alert/Level/PauseAlert.h"
#include "GameLayer/PlayLayer/Effects/LineEffectSprite2.h"
#include "tests/PlayLayer/PlayTest.h"

using namespace engine;

namespace {

// Each case lays out a level, starts the scene and plays it by taps, swaps or direct calls to the
// rules, then compares the board's dots with the sprites that show them. Changes to the level come
// before start(). Time moves only as a case passes it, so a case can look at the middle of an
// effect as well as at the settled board. Cells are numbered along rows of nine from the top left,
// so 40 is the centre.
class Board : public PlayTest {
protected:
    int hintedDots() const {
        int count = 0;
        scene().dots().getDotSpriteDic().forEach(
            [&](int, const DotSprite& dot) { count += dot.hasActionWithTag(Hints::kActionTag); });
        return count;
    }
};

TEST_F(Board, CentresTheCellsInUseAndFindsThemUnderAPoint) {
    // Made before the terrain is cut, as it has to keep the measures of the whole board for the
    // comparison.
    const BoardGeometry full(level);
    for (int row = 0; row < kRowCount; ++row)
        for (const int cell : {cellAt(7, row), cellAt(8, row)})
            level.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainNone);
    for (int column = 0; column < kColumnCount; ++column)
        level.getTerrains()[column] = recordAt<TerrainCfg>(column, kTerrainNone);
    const BoardGeometry narrow(level);
    const float side = full.getCellSize();
    // Losing two columns on the right moves the rest right by one cell, and losing the top row
    // moves it up by half a cell.
    EXPECT_EQ(narrow.getLocation(40) - full.getLocation(40), Point(side, side / 2));

    // Negative cells continue the grid above the top row: -1 is column 8 of the row just above, -9
    // its column 0, and -10 column 8 of the row above that. Division that rounds towards zero
    // would put -1 in row 0.
    EXPECT_EQ(full.getLocation(-1), full.getLocation(8) + Point(0, side));
    EXPECT_EQ(full.getLocation(-9), full.getLocation(0) + Point(0, side));
    EXPECT_EQ(full.getLocation(-10), full.getLocation(8) + Point(0, 2 * side));
    EXPECT_EQ(narrow.getIndex(narrow.getLocation(80) + Point(0.49f * side, -0.49f * side)), 80);
    EXPECT_EQ(narrow.getIndex(narrow.getLocation(80) + Point(0, -0.51f * side)), kNoCell);
    // Half a cell is the limit. A point just left of cell 9 must find nothing, and not cell 8, the
    // number before it at the far end of the row above.
    EXPECT_EQ(narrow.getIndex(narrow.getLocation(9) + Point(-0.51f * side, 0)), kNoCell);
}

TEST_F(Board, CapsEachRunOfWallsAtItsEndsOnly) {
    for (const int cell : {10, 19}) level.getBoardsDic()[cell] = recordAt<BoardCfg>(cell, kBoardRight);
    for (const int cell : {58, 59, 60}) level.getBoardsDic()[cell] = recordAt<BoardCfg>(cell, kBoardBottom);
    level.getBoardsDic()[15] = recordAt<BoardCfg>(15, kBoardRightBottom);
    start();
    // Cells 10 and 19 make one upright run with 2 ends, 58 to 60 one level run with 2, and the two
    // walls of cell 15 share a corner, so 3.
    EXPECT_EQ(countPictures("PlayLayer/lineend.pvr.ccz"), 2 + 2 + 3);
}

TEST_F(Board, TwoTapsOnNeighboursSwapButNotRoundTheEdge) {
    // Cells 8 and 9 follow each other in number but lie at opposite edges. Swapping them would
    // line up purple on 9, 10 and 11; the real neighbour 18 does that instead, leaving only the
    // purple on 8.
    putPurple({8, 10, 11, 18});
    start();
    play.tapCell(8);
    play.tapCell(9);
    EXPECT_TRUE(scene().touchGate().isOpen());

    play.tapCell(18);
    ASSERT_TRUE(play.settle());
    EXPECT_EQ(board().getMoves(), kMoves - 1);
    EXPECT_EQ(board().countDots(kDotPurple), 1);
    expectBoardAtRest();
}

TEST_F(Board, ASwapWithoutAMatchGoesBackAndCostsNothing) {
    putPurple({40});
    level.getDots()[41] = recordAt<DotCfg>(41, kDotBlack);
    start();
    play.swap({40, 41});
    EXPECT_FALSE(scene().touchGate().isOpen());
    ASSERT_TRUE(play.settle());
    EXPECT_EQ(board().getDot(40)->getType(), kDotPurple);
    EXPECT_EQ(scene().dots().getDotSprite(40)->getPosition(), scene().geometry().getLocation(40));
    EXPECT_EQ(board().getMoves(), kMoves);
    expectBoardAtRest();
}

TEST_F(Board, ABeamClearsTheNearDotsBeforeTheFarOnes) {
    start();
    play.armBooster(kBoosterRocket);
    const DotSprite* near = scene().dots().getDotSprite(37);
    const DotSprite* far = scene().dots().getDotSprite(44);
    scene().rules().useItem(36, kBoosterRocket);
    game.step();
    EXPECT_TRUE(near->getDisappearing());
    EXPECT_FALSE(far->getDisappearing());
    game.pass(0.15f);
    EXPECT_TRUE(far->getDisappearing());
}

TEST_F(Board, SettlesWhenABeamHitsABlockAwayFromItsAnchor) {
    // The block is anchored at 30 and also covers 31, 39 and 40. The rocket's row holds 39 and 40
    // but not 30, so the hit has to be carried to the anchor.
    level.getDots()[30] = recordAt<DotCfg>(30, kDotPizzaLast);
    for (const int cell : {31, 39, 40}) level.getDots()[cell] = recordAt<DotCfg>(cell, kDotNone);
    start();
    play.armBooster(kBoosterRocket);
    play.tapCell(44);
    ASSERT_TRUE(play.settle());
    EXPECT_LT(board().getDot(30)->getType(), kDotPizzaLast);
    expectBoardAtRest();
}

TEST_F(Board, AOneWayBeamReachesItsCellsInOrder) {
    start();
    Cells reached;
    auto* beam =
        scene().addChild(make<LineEffectSprite2>("GameRes/linecol.png", scene().geometry(), 40, 13, LineType::Up));
    beam->addConerSprite();
    beam->begin([&](int cell) {
        // The beam may report a cell more than once; only its first report counts for the order.
        if (std::find(reached.begin(), reached.end(), cell) == reached.end()) reached.push_back(cell);
    });
    game.pass(1);
    EXPECT_EQ(reached, (Cells{31, 22, 13}));
    EXPECT_EQ(countPictures("GameRes/upcorner.png"), 0);
}

TEST_F(Board, ADeadBoardIsRedrawnBeforeThePlayerMayGoOn) {
    start();
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Neighbours in a row differ by 1 and in a column by 2, so a column reads 0, 2, 0, 2. The
        // cells beside a 2 are 1 and 3, never the 0 that would complete a line, so no swap
        // matches. Dot and sprite change together to stay in step.
        const auto colour = static_cast<DotType>(kDotGreen + (columnOf(cell) + 2 * rowOf(cell)) % 4);
        board().getDot(cell)->setType(colour);
        scene().dots().getDotSprite(cell)->changeToAnotherType(colour);
    }
    scene().rules().dismiss();
    game.pass(0.4f);
    EXPECT_TRUE(game.findPicture("PlayLayerUI/nomatch.png"));
    EXPECT_FALSE(scene().touchGate().isOpen());

    ASSERT_TRUE(play.settle());
    expectBoardAtRest();
    // A larger count would mean that sprites of the old board were left behind.
    EXPECT_EQ(game.findAll<DotSprite>().size(), kCellCount);
    EXPECT_TRUE(play.playAMove());
}

TEST_F(Board, HintsAfterFourIdleSecondsUntilTheNextTurn) {
    start();
    game.pass(3.9f);
    EXPECT_EQ(hintedDots(), 0);
    game.pass(0.2f);
    EXPECT_GE(hintedDots(), 3);
    play.swap(*play.findMove());
    EXPECT_EQ(hintedDots(), 0);
}

TEST_F(Board, TheBackKeyPausesOnlyBetweenTurns) {
    start();
    // The swap is still playing when the key is pressed, so the first press is dropped, not kept
    // for later: the second one is needed to pause.
    play.swap(*play.findMove());
    game.pressBackKey();
    EXPECT_FALSE(game.find<PauseAlert>());
    ASSERT_TRUE(play.settle());
    game.pressBackKey();
    EXPECT_TRUE(game.find<PauseAlert>());
}

}  // namespace
