// What a match clears and scores: shapes, specials, obstacles, goals and pairs of specials.
#include "tests/Rules/RulesTest.h"

using testing::ElementsAre;

namespace {

class Clearing : public RulesTest {
protected:
    struct Case {
        const char* before;
        const char* after;
        int score;
    };

    // Each case starts the level afresh, so its score stands alone and does not add to that of the
    // case before.
    void expectCascades(std::initializer_list<Case> cases) {
        for (const Case& each : cases) {
            SCOPED_TRACE(each.before);
            layOnShelves(each.before);
            runCascade();
            EXPECT_EQ(picture(), each.after);
            EXPECT_EQ(board().getScore(), each.score);
        }
    }
};

// The second factor is the score of a piece and the first the number of pieces that score. The
// cell that turns into a special is not among them: four in a row give 3 * 30, the five of a
// corner 4 * 40 and the seven of a T 6 * 50.
TEST_F(Clearing, EachShapeHasItsScoreAndItsSpecial) {
    expectCascades({
        {"r r r g", ". . . g", 3 * 20},
        {"r r r r", ". r| . .", 3 * 30},
        {"r / r / r / r", ". / r- / . / .", 3 * 30},
        {"r r r / r . . / r . .", "ro . . / . . . / . . .", 4 * 40},
        {"r r r r r", ". * . . .", 4 * 50},
        {"r / r / r / r / r", ". / * / . / . / .", 4 * 20},
        {"r r r r r / . . r . . / . . r . .", ". . * . . / . . . . . / . . . . .", 6 * 50},
    });
}

TEST_F(Clearing, ASpecialAppearsWhereTheLineWasCompletedOrOnTheNearestDotThatCanTakeIt) {
    layOnShelves("r r r . / . . . .");
    board().setDot(3, DotInfo::create(kDotRed, 3));
    // The flag stands in for a swap that ended on this cell. Without it the same four in a row
    // leave their special on the second cell, as the test above shows.
    board().getDot(3)->setJustMove(true);
    runCascade();
    EXPECT_EQ(picture(), ". . . r| / . . . .");

    // Here the cell that would take the new special already holds one, so it goes to a neighbour:
    // to cell 0 in the row, and to the third cell in the column.
    expectCascades({
        {"r r| r r", "r| . . .", 3 * 30},
        {"r / r- / r / r", ". / . / r- / .", 3 * 30},
    });
}

// The second match scores 30 a piece where the first scored 20. The banner comes once, with the
// number 2, and the combo is back at 0 when the cascade is over.
TEST_F(Clearing, EachMatchRaisesTheComboAndAPieceScoresAtMost500) {
    expectCascades({{"r r r / g g g", ". . . / . . .", 3 * 20 + 3 * 30}});
    EXPECT_THAT(table.combos, ElementsAre(2));
    EXPECT_EQ(board().getCombo(), 0);

    // A combo of 40 gives 20 + 40 * 10 = 420 a piece. One of 60 would give 620 and is held at 500.
    for (const auto& [combo, points] : {std::pair{40, 420}, {60, 500}}) {
        layOnShelves("r r r");
        board().setCombo(combo);
        runCascade();
        EXPECT_EQ(board().getScore(), 3 * points);
    }
}

// The 60 is the match of three. What a special takes afterwards scores its base raised by half for
// each step of the combo: a beam's 30 becomes 45 in the first step and 60 in the second, and a
// bomb's 40 becomes 60. In the first case the column takes g and b, hence 2 * 45.
TEST_F(Clearing, ASpecialInAMatchFiresAfterItAndSetsOffThoseThatItHits) {
    expectCascades({
        {"r r| r / y g . / . b .", ". . . / y . . / . . .", 60 + 2 * 45},
        {"r r- r g b / . y . . .", ". . . . . / . y . . .", 60 + 2 * 45},
        {"r ro r / g b g / y . .", ". . . / . . . / y . .", 60 + 3 * 60},
        {"r r| r / . g- b", ". . . / . . .", 60 + 2 * 60},
        {"r r| r / . * . / r . g", ". . . / . . . / . . g", 60 + 60 + 100},
    });
}

// An obstacle that is hit scores like a piece of the match. The block touches the match with two
// of its cells and still loses one layer and scores once. Taking off frost scores nothing. A
// chained dot can be matched, but loses its chain in place of being cleared, while a frosted one
// does not match at all.
TEST_F(Clearing, ObstaclesBesideAMatchTakeOneHitInAStep) {
    expectCascades({
        {"r r r X", ". . . .", 4 * 20},
        {"r r r E", ". . . .", 4 * 20},
        {"r r r / B1 B3 .", ". . . / . B2 .", 5 * 20},
        {"r r r / P4 + . / + + .", ". . . / P3 + . / + + .", 4 * 20},
        {"r r r / P1 + . / + + .", ". . . / . . . / . . .", 4 * 20},
        {"r r r g## / b& K . .", ". . . g# / b& K . .", 3 * 20},
        {"r r& r", ". r .", 2 * 20},
        {"r r# r", "r r# r", 0},
    });
}

// In the first case the beam runs down the middle column: the balloon beside it loses a layer and
// scores, the black dot beside it stays. In the second the beam passes the key, and only the black
// dot scores; the chain and the frost come off for nothing.
TEST_F(Clearing, ABeamHitsWhatItCrossesButBesideItOnlyBalloons) {
    expectCascades({
        {"r r| r / . . . / X g B2", ". . . / . . . / X . B1", 60 + 2 * 45},
        {"r r| r / . K . / . X . / . g& . / . b# .", ". . . / . K . / . . . / . g . / . b .", 60 + 45},
    });
}

// Ice lies under the whole board, three layers deep in cell 1.
TEST_F(Clearing, GoalsCountPiecesAndTheLastLayerOfIce) {
    level.setLevelType(kLevelTypeCollect);
    level.setTargets({{kDotRed, 9}, {kDotBalloon, 9}, {kDotBlack, 9}, {kDotChihuo, 9}, {kTargetIce, 9}});
    level.getTerrainEffect() = layerOf<TerrainEffectCfg>(kTerrainEffectIce);
    level.getTerrainEffect()[1] = recordAt<TerrainEffectCfg>(1, kTerrainEffectTripleIce);
    layOnShelves("r r r . E / X B3 E . .");
    runCascade();

    std::vector<int> counts;
    for (const auto& [type, count] : board().getTargetCounts()) counts.push_back(count);
    // Three reds, one hit on the balloon although it still stands, one black dot and one eater.
    // The ice counts in cells 0, 2 and 11; cell 1 only goes from triple to double.
    EXPECT_THAT(counts, ElementsAre(3, 1, 1, 1, 3));
    // The target asks for 9, but the need shown is 2: one eater is taken and one still stands.
    EXPECT_EQ(board().getTargetNeedsString(kDotChihuo), 2);
    EXPECT_EQ(board().getTerrainEffect(1).getType(), kTerrainEffectDoubleIce);
    EXPECT_EQ(board().getTerrainEffect(9).getType(), kTerrainEffectIce);
    EXPECT_EQ(board().getTerrainEffect(10).getType(), kTerrainEffectIce);
}

TEST_F(Clearing, APuzzlePieceClearsTheBoardInTheStepAfterItsSixthColour) {
    layOnShelves("r r r Z / . . . . / g K b## y& / B2 . P2 + / B1 . + +");
    // Five colours are in already, so the red match beside the piece brings the sixth.
    board().getDot(3)->setActivedDotsForPuzzle({kDotGreen, kDotBlue, kDotYellow, kDotBrown, kDotPurple});
    // Takes a single step, so that the score can be read before the puzzle piece goes off.
    rules().dismiss();
    EXPECT_EQ(board().getScore(), 60);

    table.settle();
    EXPECT_EQ(picture(), ". . . . / . . . . / . K b# y / B1 . P1 + / . . + +");
    EXPECT_EQ(board().getScore(), 60 + 3 * 75);
}

TEST_F(Clearing, EachPairOfSpecialsClearsItsShape) {
    struct Pair {
        std::map<int, std::string> pieces;
        BoardMove move;
        int cleared;
        int score;
    };
    // Cells 39 and 40 lie mid-board, so shapes there are whole: a cross of 9 + 9 - 1 = 17, three
    // rows and three columns with 27 + 27 - 9 = 45, a square of 25. The shape is centred on the
    // cell that the move goes to. Around corner cell 0 the edge cuts the wide cross to 18 + 18 - 4
    // = 32 and the square to 9. Two rainbows take everything but the key, 81 - 1 = 80.
    const Pair pairs[]{
        {{{39, "r|"}, {40, "p|"}}, {39, 40}, 17, 17 * 30},
        {{{39, "r-"}, {40, "po"}}, {39, 40}, 45, 45 * 30},
        {{{0, "r|"}, {1, "po"}}, {1, 0}, 32, 32 * 30},
        {{{39, "ro"}, {40, "po"}}, {39, 40}, 25, 25 * 40},
        {{{0, "ro"}, {1, "po"}}, {1, 0}, 9, 9 * 40},
        {{{39, "*"}, {40, "*"}, {0, "K"}, {80, "r|"}}, {39, 40}, 80, 80 * 50},
        {{{39, "*"}, {40, "r"}, {0, "r"}, {80, "r##"}}, {39, 40}, 3, 3 * 50},
        // The rainbow itself scores nothing. The chained dot fires too; the one under thick frost does not.
        {{{39, "*"}, {40, "r|"}, {0, "r&"}, {80, "r##"}}, {39, 40}, 19, 2 * (50 + 8 * 30)},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(testing::PrintToString(pair.pieces));
        layFullBoard(pair.pieces);
        swap(pair.move.from, pair.move.to);
        // Counting what is missing works because the board was laid full and nothing is spawned.
        EXPECT_EQ(kCellCount - countPieces(), pair.cleared);
        EXPECT_EQ(board().getScore(), pair.score);
        EXPECT_EQ(board().getMoves(), kMoves - 1);
    }
}

}  // namespace
