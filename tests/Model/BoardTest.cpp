// The board model: what each piece allows, the shapes of matches, moves, new boards and goals.
#include <gmock/gmock.h>

#include <set>

#include "Model/GameData/Board/MatchFinder.h"
#include "Model/GameData/Config/GameConfig.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Json.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Tests change m_cfg and then call build or lay, which start m_data anew; m_finder reads that same
// board. A change to m_cfg after building has no effect until the next build.
class Board : public EngineTest {
protected:
    /// Until a test changes it, the level is 81 random dots of four colours.
    Board() {
        m_cfg.getTerrains() = layerOf<TerrainCfg>(kTerrainNormal);
        m_cfg.getDots() = layerOf<DotCfg>(kDotRandom);
    }

    // The board gets a copy of m_cfg, so the test can go on editing its own.
    bool build() { return m_data.initWithCfg(std::make_shared<LevelCfg>(m_cfg)); }

    /// From the top left, rows apart by "/". A digit is that type, and "." nothing; "c" is a chained 1, "f" a frozen
    /// 1, "s" a striped 3 and "b" a 4 with a bomb.
    void lay(std::string_view rows) {
        // The build comes first to take over walls, terrains and goals from m_cfg; after it the
        // random dots are cleared to make room for the drawing.
        ASSERT_TRUE(build());
        for (int cell = 0; cell < kCellCount; ++cell) m_data.setDot(cell, nullptr);
        int next = 0;
        for (const char mark : rows) {
            // Rounds up to the start of the next row, less one, because the slash itself uses up a
            // number on the next line. In "112/1" next is 3 at the slash, becomes 8, then 9, and
            // the last 1 lands in cell 9. Two slashes in a row do not skip a row; an empty one
            // needs a ".".
            if (mark == '/') next = (next + kColumnCount - 1) / kColumnCount * kColumnCount - 1;
            const int cell = next++;
            if (mark == '/' || mark == '.') continue;
            const int type = mark == 's' ? 3 : mark == 'b' ? 4 : std::isdigit(mark) ? mark - '0' : 1;
            auto* dot = DotInfo::create(static_cast<DotType>(type), cell);
            dot->setChained(mark == 'c');
            dot->setFrozenLevel(mark == 'f');
            dot->setExtType(mark == 's' ? kDotExtRow : mark == 'b' ? kDotExtBomb : kDotExtNone);
            m_data.setDot(cell, dot);
        }
    }

    std::set<DotType> newDots(bool uniformOnly = false) {
        std::set<DotType> types;
        // With four equally likely colours, the chance that 200 draws miss a given one is 0.75 to
        // the power of 200, which is practically nothing. The tests can therefore compare the
        // whole set.
        for (int i = 0; i < 200; ++i) types.insert(m_data.randomDot(uniformOnly));
        return types;
    }

    LevelCfg m_cfg = [] {
        LevelCfg cfg;
        // This number appears in the log lines that ALevelThatCannotBePlayedSaysWhyInOneLine looks
        // for.
        cfg.setLevel(7);
        cfg.setLimit(20);
        cfg.setDotsList({kDotGreen, kDotBlue, kDotYellow, kDotBrown});
        return cfg;
    }();
    GameData m_data;
    // Declared after m_data, which it is built on. It stays usable when the board is built again,
    // since m_data remains the same object.
    MatchFinder m_finder{m_data};
};

TEST_F(Board, EachPieceAnswersTheRulesQuestions) {
    // The order here is the order of the words in each "yes" text below, so a new question has to
    // be put in the same place in both.
    const std::pair<const char*, bool (DotInfo::*)() const> questions[] = {
        {"match", &DotInfo::canMatch},
        {"swap", &DotInfo::canSwap},
        {"fall", &DotInfo::canFall},
        {"shuffle", &DotInfo::canRefresh},
        {"food", &DotInfo::isFood},
        {"upgrade", &DotInfo::canPlaceEffectDirectly},
        {"special", &DotInfo::isEffectDot},
        {"neighbour", &DotInfo::canDisByNeighbour},
        {"wipe", &DotInfo::canDisByFullScreen},
        {"direct", &DotInfo::canDirectDis},
        {"booster", &DotInfo::canBeItemUsed},
        {"seen", &DotInfo::isVisibleForPlayer},
    };
    const struct {
        int type;
        const char* yes;
        // The goal that collecting the piece counts towards, or -1 for none. Types 11 and 13 both
        // count towards 11.
        TargetType goal;
        DotExtType ext = kDotExtNone;
        // A chain stops a piece from swapping and falling, but a chained colour can still match.
        bool chained = false;
        // The frozen level. Any cover stops matching and lets a neighbour break it; at 1 the piece
        // is still seen, from 2 on it is hidden.
        int cover = 0;
    } pieces[] = {
        {0, "match fall shuffle wipe direct booster seen", -1},
        {6, "match swap fall shuffle food upgrade wipe direct booster seen", 6},
        {3, "match swap fall food special wipe direct booster seen", 3, kDotExtBomb},
        {3, "match upgrade wipe direct booster seen", 3, kDotExtNone, true},
        {3, "neighbour wipe direct booster seen", 3, kDotExtNone, false, 1},
        {3, "neighbour wipe direct booster", 3, kDotExtNone, false, 2},
        {3, "neighbour wipe direct booster", 3, kDotExtNone, false, 3},
        {8, "swap fall food special wipe direct booster seen", 8},
        {9, "swap fall seen", 9},
        {10, "swap fall seen", 10},
        {9, "neighbour wipe direct booster seen", 9, kDotExtNone, false, 1},
        {10, "wipe direct booster seen", 10, kDotExtNone, true},
        {11, "neighbour wipe direct booster seen", 11},
        {13, "neighbour wipe direct booster seen", 11},
        {14, "swap fall neighbour wipe direct booster seen", 14},
        {15, "neighbour wipe direct booster seen", 15},
        {16, "neighbour wipe direct booster seen", -1},
        {19, "neighbour wipe direct booster seen", -1},
        {20, "direct seen", -1},
    };
    for (const auto& piece : pieces) {
        DotInfo dot(static_cast<DotType>(piece.type));
        dot.setExtType(piece.ext);
        dot.setChained(piece.chained);
        dot.setFrozenLevel(piece.cover);
        std::string yes;
        for (const auto& [name, question] : questions)
            if ((dot.*question)()) yes += (yes.empty() ? "" : " ") + std::string(name);
        // Comparing the whole text catches a yes too many as well as one that is missing.
        EXPECT_EQ(yes, piece.yes) << "type " << piece.type;
        EXPECT_EQ(dot.getCollectTargetType(), piece.goal) << "type " << piece.type;
    }
}

TEST_F(Board, APuzzlePieceWakesAtItsSixthColour) {
    DotInfo puzzle(kDotPuzzle);
    // Four colours are already in, so red is the fifth and purple the sixth.
    puzzle.setActivedDotsForPuzzle({kDotGreen, kDotBlue, kDotYellow, kDotBrown});
    // The result says that the colour was taken as new, not that the piece woke: it is true here,
    // yet getJustPuzzleActived is still false below.
    EXPECT_TRUE(puzzle.activePuzzle(kDotRed, false));
    EXPECT_FALSE(puzzle.activePuzzle(kDotRed, false));
    EXPECT_FALSE(puzzle.activePuzzle(kDotRainbow, false));
    // With true as the second argument the colour is not recorded; otherwise the same purple would
    // be refused as a repeat two lines further on.
    EXPECT_FALSE(puzzle.activePuzzle(kDotPurple, true));
    EXPECT_FALSE(puzzle.getJustPuzzleActived());
    EXPECT_TRUE(puzzle.activePuzzle(kDotPurple, false));
    EXPECT_TRUE(puzzle.getJustPuzzleActived());
}

// A row or column counts only from three in line through the centre. The cells come in the order
// down, up, left, right, each outwards from the centre, and the centre itself last. For "1111"
// with centre 2 that gives 1, 0, 3, 2.
TEST_F(Board, EachShapeHasItsKindAndItsCellsInOrder) {
    const struct {
        const char* rows;
        // The kind depends on this cell as well as on the shape: "111/1/1" is a cross from its
        // corner 0, but a plain three from cell 2. The last two rows have neighbouring numbers
        // across the edge of the board, which must not join up.
        int centre;
        MatchKind kind;
        Cells cells;
    } shapes[] = {
        {"112/1", 0, kMatchNone, {}},
        {"111/.1", 1, kMatchThree, {0, 2, 1}},
        {"1/11/1", 9, kMatchThree, {18, 0, 9}},
        {"1111", 2, kMatchFourRow, {1, 0, 3, 2}},
        {"1/1/1/1", 9, kMatchFourColumn, {18, 27, 0, 9}},
        {"111/1/1", 0, kMatchCross, {9, 18, 1, 2, 0}},
        {"111/1/1", 2, kMatchThree, {1, 0, 2}},
        {"1111/1/1/1", 0, kMatchCross, {9, 18, 27, 1, 2, 3, 0}},
        {"11111/..1", 2, kMatchFiveRow, {1, 0, 3, 4, 2}},
        {"1/1/1/1/1", 0, kMatchFiveColumn, {9, 18, 27, 36, 0}},
        {"..1/11111/..1", 11, kMatchCrossFive, {20, 2, 10, 9, 12, 13, 11}},
        {"111/1/1/1/1", 0, kMatchCrossFive, {9, 18, 27, 36, 1, 2, 0}},
        {"1c1", 0, kMatchThree, {1, 2, 0}},
        {"1f1", 0, kMatchNone, {}},
        {"888", 1, kMatchNone, {}},
        {".......11/1", 8, kMatchNone, {}},
        {"........1/11", 9, kMatchNone, {}},
    };
    for (const auto& shape : shapes) {
        lay(shape.rows);
        // Starts with a cell that is in none of the shapes, which shows that checkDots empties the
        // list even when it finds nothing.
        Cells cells{80};
        EXPECT_EQ(m_finder.checkDots(shape.centre, &cells), shape.kind) << shape.rows;
        EXPECT_EQ(cells, shape.cells) << shape.rows;
    }
}

TEST_F(Board, ADotThatIsBusyIsNotThereForMatching) {
    lay("111");
    // The finder takes a test for busy cells; with cell 1 busy, cells 0 and 2 have nothing between
    // them to match.
    EXPECT_EQ(MatchFinder(m_data, [](int cell) { return cell == 1; }).checkDots(0), kMatchNone);
    // A dot that has just changed cannot be the centre of a match, but still counts in the match
    // of another.
    m_data.getDot(1)->setJustChange(true);
    EXPECT_EQ(m_finder.checkDots(1), kMatchNone);
    EXPECT_EQ(m_finder.checkDots(0), kMatchThree);
    // A dismissed dot does not count for its neighbours either.
    m_data.getDot(1)->setJustDismissed(true);
    EXPECT_EQ(m_finder.checkDots(0), kMatchNone);
}

// In "1121" the swap of cells 2 and 3 would line up cells 0 to 2, but the dot to be moved still
// stands in cell 3, so the answer is 1, 0, 3. Two special dots, or an 8 beside a colour, make a
// move without a line.
TEST_F(Board, AMoveNamesItsDotsWhereTheyStandNow) {
    const struct {
        const char* rows;
        int from;
        Cells cells;
        // A wall on the right stops the swap with cell 3, one at the bottom only the swap with
        // cell 11 below.
        BoardType wallsOfCell2 = kBoardNone;
    } moves[] = {
        {"1121", 3, {1, 0, 3}},
        {"1121", 2, {1, 0, 3}},
        {"1121", 3, {}, kBoardRight},
        {"1121", 2, {}, kBoardRightBottom},
        {"1121", 2, {1, 0, 3}, kBoardBottom},
        {"112/..1", 11, {}, kBoardBottom},
        {"112c", 2, {}},
        {"sb", 0, {0, 1}},
        {"s2", 0, {}},
        {"28", 0, {0, 1}},
        {"89", 0, {}},
        {"........8/2", 8, {}},
    };
    for (const auto& move : moves) {
        // Written for every case, so that the wall of the case before is gone, and ahead of lay,
        // which builds the board from it.
        m_cfg.getBoardsDic()[2] = recordAt<BoardCfg>(2, move.wallsOfCell2);
        lay(move.rows);
        const DotInfo* before = m_data.getDot(move.from);
        Cells cells;
        // Despite the name, true means that a move was found.
        EXPECT_EQ(m_finder.checkIfDead(move.from, &cells), !move.cells.empty()) << move.rows;
        EXPECT_EQ(cells, move.cells) << move.rows;
        // The finder may try a swap on the board, so the dot has to be back in its place
        // afterwards.
        EXPECT_EQ(m_data.getDot(move.from), before) << move.rows;
    }
}

TEST_F(Board, ANewBoardHasAMoveNoLineAndItsOwnRandomColours) {
    m_cfg.setDotsList({kDotRandom, kDotYellow, kDotRandom});
    // Leaves nine cells in the top left corner. With three colours, each of their six possible
    // lines comes up in one random filling out of nine, so a board that was not checked would soon
    // fail here.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (rowOf(cell) > 2 || columnOf(cell) > 2) m_cfg.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainNone);
    std::set<DotType> everChosen;
    for (int game = 0; game < 100; ++game) {
        ASSERT_TRUE(build());
        const auto& colours = m_data.getDotAbleList();
        // The colour named in the list comes first, although it stood second there; the random
        // picks follow it.
        ASSERT_EQ(colours.front(), kDotYellow);
        // A random place must not repeat a colour that is already chosen, or the level would have
        // fewer than three.
        ASSERT_EQ(std::set(colours.begin(), colours.end()).size(), 3u);
        everChosen.insert(colours.begin() + 1, colours.end());
        ASSERT_TRUE(m_finder.hasMove());
        for (int cell = 0; cell < kCellCount; ++cell) ASSERT_EQ(m_finder.checkDots(cell), kMatchNone);
    }
    // All three turn up over the 100 games, while green and blue are never picked for a random
    // place.
    EXPECT_THAT(everChosen, ElementsAre(kDotBrown, kDotRed, kDotPurple));
}

TEST_F(Board, FixedPiecesStandWhereTheyFit) {
    // This piece covers two by two cells from its top left one. Cell 10 has room for it; from cell
    // 26 it would reach past the last column, and from cell 40 it would cover the pit in cell 50.
    for (const int cell : {10, 26, 40}) m_cfg.getDots()[cell] = recordAt<DotCfg>(cell, kDotPizzaLast);
    m_cfg.getTerrains()[50] = recordAt<TerrainCfg>(50, kTerrainKeng);
    // Bomb, chain and cover all go on one cell, to show that none of them replaces another.
    m_cfg.getDots()[60].setExtType(kDotExtBomb);
    m_cfg.getDots()[60].setChainned(true);
    m_cfg.getFrozenDic()[60] = recordAt<FrozenCfg>(60, 2);
    m_cfg.getTerrainEffect()[61] = recordAt<TerrainEffectCfg>(61, kTerrainEffectDoubleIce);
    for (const int cell : {1, 45}) m_cfg.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainEnter);
    ASSERT_TRUE(build());

    // The four cells share one object, so what happens to the piece in one cell holds for all of
    // them.
    for (const int cell : {11, 19, 20}) EXPECT_EQ(m_data.getDot(cell), m_data.getDot(10));
    EXPECT_EQ(m_data.getDot(26)->getType(), kDotGreen) << "anchored in the last column";
    EXPECT_EQ(m_data.getDot(40)->getType(), kDotGreen) << "over a pit";
    EXPECT_EQ(m_data.getDot(50), nullptr);
    const DotInfo* bomb = m_data.getDot(60);
    EXPECT_EQ(std::tuple(bomb->getExtType(), bomb->getChained(), bomb->getFrozenLevel()),
              std::tuple(kDotExtBomb, true, 2));
    EXPECT_EQ(m_data.getTerrainEffect(61).getType(), kTerrainEffectDoubleIce);
    EXPECT_EQ(m_data.getTerrainEffect(kCellCount).getType(), kTerrainEffectNone) << "off the board";
    // The entrances are listed from the bottom up: cell 45 is in row 5, cell 1 in row 0.
    EXPECT_THAT(m_data.getNewElementArrays(), ElementsAre(45, 1));

    const GameData* copy = m_data.getACopy();
    // The copy has pieces of its own, yet cells 10 and 20 must share one there too, or the large
    // piece would come apart.
    EXPECT_NE(copy->getDot(10), m_data.getDot(10));
    EXPECT_EQ(copy->getDot(20), copy->getDot(10));
}

TEST_F(Board, CellsDownstreamOfAPortalFallFirst) {
    (m_cfg.getPortalsDic()[72] = recordAt<PortalCfg>(72, kPortalEnter)).setLinkedPortal(56);
    (m_cfg.getPortalsDic()[65] = recordAt<PortalCfg>(65, kPortalEnter)).setLinkedPortal(4);
    // Ends the path at cell 13, so that nothing lies further downstream.
    m_cfg.getBoardsDic()[13] = recordAt<BoardCfg>(13, kBoardBottom);
    ASSERT_TRUE(build());
    const Cells& order = m_data.getCheckOrders();
    // A dot that enters at 72 comes out at 56, falls to 65, comes out at 4 and falls to 13. The
    // order runs backwards along that path, so each cell is empty before the one feeding it is
    // looked at; then the bottom row goes on with 73.
    EXPECT_THAT(Cells(order.begin(), order.begin() + 6), ElementsAre(13, 4, 65, 56, 72, 73));
    // Following portals out of turn must neither drop a cell nor list it twice.
    EXPECT_EQ(std::set(order.begin(), order.end()).size(), 81u);
}

TEST_F(Board, ALevelThatCannotBePlayedSaysWhyInOneLine) {
    // In the loop, 72 leads to the top of column 1, which ends in 73, and that leads back to the
    // top of column 0, which ends in 72. With red alone every filling has lines, and with walls on
    // every cell nothing can be swapped.
    const std::pair<const char*, void (*)(LevelCfg&)> faults[] = {
        {"it has no colours", [](LevelCfg& cfg) { cfg.setDotsList({}); }},
        {"it has too many random colours",
         [](LevelCfg& cfg) {
             std::vector<DotType> colours = cfg.getDotsList();
             // Adds three random places to the four named colours, more than there are colours
             // left to fill them.
             colours.resize(7, kDotRandom);
             cfg.setDotsList(colours);
         }},
        {"its portals form a loop",
         [](LevelCfg& cfg) {
             (cfg.getPortalsDic()[72] = recordAt<PortalCfg>(72, kPortalEnter)).setLinkedPortal(1);
             (cfg.getPortalsDic()[73] = recordAt<PortalCfg>(73, kPortalEnter)).setLinkedPortal(0);
         }},
        {"no arrangement of its dots has a move", [](LevelCfg& cfg) { cfg.setDotsList({kDotRed}); }},
        {"no arrangement of its dots has a move",
         [](LevelCfg& cfg) { cfg.getBoardsDic() = layerOf<BoardCfg>(kBoardRightBottom); }},
    };
    const LevelCfg sound = m_cfg;
    std::vector<std::string> reasons;
    for (const auto& [reason, spoil] : faults) {
        // The assignment restores the good level before each fault is put in, so the faults do not
        // add up.
        spoil(m_cfg = sound);
        EXPECT_FALSE(build());
        reasons.emplace_back(reason);
    }
    // The lists are equal only if each failed build logged one such line, in this order.
    EXPECT_EQ(loggedAfter("level 7 cannot be played: "), reasons);
    EXPECT_FALSE(m_data.initWithLevel(999));
}

TEST_F(Board, KeysCrownsAndBlackDotsEnterOnlyWhileAGoalWantsThem) {
    m_cfg.setLevelType(kLevelTypeKey);
    m_cfg.setTargets({{kDotKey, 2}, {kDotCrown, 1}, {kDotBlack, 5}});
    // The 2 limits how many such dots stand on the board at once. At 100 every draw gives one
    // while a goal wants it, so no colours show up in the first set.
    m_cfg.setItemSpawn({2, 100});
    m_cfg.setBlackSpawn({2, 100});
    lay("9");
    EXPECT_THAT(newDots(), ElementsAre(kDotKey, kDotCrown));
    // With uniformOnly set, the draw keeps to the level's colours, whatever the goals want.
    EXPECT_THAT(newDots(true), ElementsAre(kDotGreen, kDotBlue, kDotYellow, kDotBrown));
    *m_data.getTargetCounts().find(kDotKey) = 1;
    // One key is collected and one stands on the board, which covers the need of two, so only the
    // crown is still wanted.
    EXPECT_THAT(newDots(), ElementsAre(kDotCrown));
    lay("99");
    // The crown is still wanted, but two keys on the board already reach the limit.
    EXPECT_EQ(newDots(), newDots(true));

    // The same goals on a level of another type: now black dots come in, and keys and crowns stay
    // out.
    m_cfg.setLevelType(kLevelTypeCollect);
    lay("1");
    EXPECT_THAT(newDots(), ElementsAre(kDotBlack));
    *m_data.getTargetCounts().find(kDotBlack) = 5;
    // Five black dots are collected, as many as the goal needs, so they stop coming.
    EXPECT_EQ(newDots(), newDots(true));
}

// The score has to exceed the first star's 1000, so 1000 itself does not win, even with the goal
// met. A score level looks at the star only: 1001 wins despite a need of 5000.
TEST_F(Board, GoalsAndScoreDecideTheWinAndTheContinueOffer) {
    const struct {
        LevelType type;
        int score;
        TargetType goal;
        int need;
        int count;
        bool won;
        // Whether the player is told that the win was close. It is so for 29 of 40 but not for 28,
        // and for 4 of 6 but not for 3 of 5, although both lack two. A single missing key is
        // always close.
        bool close;
    } cases[] = {
        {kLevelTypeScore, 700, kTargetScore, 1000, 0, false, false},
        {kLevelTypeScore, 1000, kTargetScore, 1000, 0, false, true},
        {kLevelTypeScore, 1001, kTargetScore, 5000, 0, true, true},
        {kLevelTypeCollect, 1000, kDotRed, 40, 40, false, true},
        {kLevelTypeCollect, 1001, kDotRed, 40, 45, true, true},
        {kLevelTypeCollect, 1001, kDotRed, 40, 29, false, true},
        {kLevelTypeIce, 1001, kTargetIce, 40, 28, false, false},
        {kLevelTypeKey, 1001, kDotKey, 1, 0, false, true},
        {kLevelTypeKey, 1001, kDotKey, 6, 4, false, true},
        {kLevelTypeKey, 1001, kDotKey, 5, 3, false, false},
    };
    m_cfg.setStars({{{1000}, m_cfg.getStars()[1], m_cfg.getStars()[2]}});
    for (const auto& [type, score, goal, need, count, won, close] : cases) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", score " << score << ", count " << count);
        m_cfg.setLevelType(type);
        m_cfg.setTargets({{goal, need}});
        ASSERT_TRUE(build());
        // Score and count belong to the built board, so they are set after the build.
        m_data.setScore(score);
        *m_data.getTargetCounts().find(goal) = count;
        EXPECT_EQ(m_data.isFinish(), won);
        EXPECT_EQ(m_data.getContinueType() == kContinueAlertCloseToWin, close);
    }
}

TEST_F(Board, GoalsAddUpPastWhatAnIntCanHold) {
    const struct {
        int red;
        int blue;
        float progress;
    } cases[] = {
        {2'000'000'000, 500'000'000, 0.625f},
        // What is left, all of the goals, is more than an int holds.
        {0, 0, 0},
    };
    m_cfg.setLevelType(kLevelTypeCollect);
    // Together the needs are 4,000,000,000, while an int ends at 2,147,483,647. Collecting
    // 2,500,000,000 of them is a progress of 0.625.
    m_cfg.setTargets({{kDotRed, 2'000'000'000}, {kDotBlue, 2'000'000'000}});
    for (const auto& [red, blue, progress] : cases) {
        SCOPED_TRACE(testing::Message() << "collected " << red << " and " << blue);
        ASSERT_TRUE(build());
        *m_data.getTargetCounts().find(kDotRed) = red;
        *m_data.getTargetCounts().find(kDotBlue) = blue;
        // A remainder of 4,000,000,000 held in an int would wrap to -294,967,296 and could pass
        // for a win that was close.
        EXPECT_EQ(m_data.getContinueType(), kContinueAlertOutOfMoves);
        EXPECT_FLOAT_EQ(m_data.getCurrentTargetProgress(), progress);
    }
}

TEST_F(Board, AKeyOfTheTargetsThatIsNoGoalTypeInDecimalCannotKeepTheLevelFromBeingWon) {
    // Only "3" is both a goal type and written as a plain decimal number. "03", "9x" and " 9" are
    // not plain, and the other numbers are no goals.
    m_cfg.setTargets(LevelCfg::create(propertiesFromJson(R"({"Target":
        {"abc": "5", "3": "2", "03": "1", "9x": "1", " 9": "1", "7": "1", "13": "1", "16": "1", "-1": "1"}})"),
                                      nullptr)
                         .getTargets());
    EXPECT_THAT(m_cfg.getTargets(), ElementsAre(TargetCfg{kDotYellow, 2}));
    m_cfg.setLevelType(kLevelTypeCollect);
    ASSERT_TRUE(build());
    // One point is enough here, because the fixture sets no star scores.
    m_data.setScore(1);
    *m_data.getTargetCounts().find(kDotYellow) = 2;
    // A goal kept from one of the bad keys could never be met, and this would stay false.
    EXPECT_TRUE(m_data.isFinish());
}

TEST_F(Board, ALevelKeepsTheNumberItIsAskedForWhateverItsFileSays) {
    // The level still says 7 inside, but it is stored under 3, and that number has to win, in the
    // copy as well.
    GameConfig::sharedInstance().setLevelCfg(3, m_cfg);
    ASSERT_TRUE(m_data.initWithLevel(3));
    EXPECT_EQ(m_data.getLevel(), 3);
    EXPECT_EQ(m_data.getACopy()->getLevel(), 3);
}

TEST_F(Board, TheEaterGoalFollowsTheEatersOnTheBoard) {
    m_cfg.setTargets({{kDotChihuo, 1}});
    for (const int cell : {0, 1}) m_cfg.getDots()[cell] = recordAt<DotCfg>(cell, kDotChihuo);
    ASSERT_TRUE(build());
    *m_data.getTargetCounts().find(kDotChihuo) = 3;
    m_data.refreshTargetNeeds();
    // Three eaters are collected and two stand on the board, so the need becomes 5 in place of the
    // 1 in the level.
    EXPECT_EQ(m_data.getTargetNeedsString(kDotChihuo), 5);
}

}  // namespace
