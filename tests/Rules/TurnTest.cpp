// Whole turns: what costs a move, eaters, shuffles, running out of moves, the end bonus, a win and boosters.
#include <limits>

#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "tests/Rules/RulesTest.h"

using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;

namespace {

using Turn = RulesTest;

int missionCount(ActivityTaskType type) {
    return gameUser().getActivityTargetCounts(type);
}

TEST_F(Turn, OnlyASwapThatDoesSomethingCostsAMove) {
    // Without this wall the swap of 11 and 12 would line up three blues.
    level.getBoardsDic()[11] = recordAt<BoardCfg>(11, kBoardRight);
    layOnShelves("r r g r / b b y b / * K p& p / g g y g");
    const std::string before = picture();
    // In turn: no line comes of it, the wall is between, a rainbow meets a key, and one dot is
    // chained.
    for (const BoardMove idle : {BoardMove{1, 2}, {11, 12}, {18, 19}, {20, 21}}) {
        swap(idle.from, idle.to);
        EXPECT_EQ(picture(), before);
        EXPECT_FALSE(rules().isTurnRunning());
    }
    EXPECT_EQ(board().getMoves(), kMoves);
    EXPECT_EQ(missionCount(ActivityTaskTypePlayLevels), 0);

    swap(2, 3);
    swap(29, 30);
    EXPECT_EQ(board().getMoves(), kMoves - 2);
    // Two moves in one level count as one level played, and the idle swaps before them as none.
    EXPECT_EQ(missionCount(ActivityTaskTypePlayLevels), 1);
}

TEST_F(Turn, NothingElseStartsWhileOneIsRunning) {
    layOnShelves("r r g r / b b y b");
    ASSERT_TRUE(rules().useItem(0, kBoosterCrayon));
    // Would make a line of blues if it were let through; the picture below shows that only the
    // crayon's cell is gone.
    rules().swapDots(11, 12);
    EXPECT_FALSE(rules().useItem(9, kBoosterBomb));
    table.settle();
    EXPECT_EQ(picture(), ". r g r / b b y b");
}

TEST_F(Turn, AnEaterBitesOnceAndPrefersPlainDots) {
    // The match in the top row is the same each time, so the result holds just the rows that
    // follow it.
    const auto afterAMatch = [this](const char* rest) {
        layOnShelves(std::string("r r g r / . . . . / ") + rest);
        swap(2, 3);
        // The size of the literal includes its closing null, which makes up for the space after
        // the slash.
        return picture().substr(std::size(". . . g / . . . . /"));
    };
    // Two eaters could bite, but one piece is gone, and it is the plain y and not the striped b.
    // In the next case the striped one is eaten, as the others are a chained dot and a key.
    EXPECT_EQ(afterAMatch("b| E . . / . . E y"), "b| E . . / . . E E");
    EXPECT_EQ(afterAMatch("b| E y& . / . K . ."), "E E y& . / . K . .");
    // An eater under frost does not bite.
    EXPECT_EQ(afterAMatch("b E# . ."), "b E# . .");
    table.tutorialRuns = true;
    EXPECT_EQ(afterAMatch("b E . ."), "b E . .");
    // The tutorial held the eater back at level 1, but does not at level 65.
    level.setLevel(65);
    EXPECT_EQ(afterAMatch("b E . ."), "E E . .");
}

TEST_F(Turn, EatersFastBeforeTheFirstSwapAfterALossAndAfterABooster) {
    layOnShelves("r r g r / E . . . / . . . . / b E . y");
    // No swap has been made yet, so the b beside the lower eater must outlast this.
    runCascade();
    // The match clears the upper eater, and after such a loss the other one does not bite.
    swap(2, 3);
    // Cleared by hand, so that nothing left from the swap can be what holds the eater back after
    // the booster.
    board().setEatedPerRound(false);
    table.useBooster(kBoosterCrayon, 30);
    EXPECT_EQ(picture(), ". . . g / . . . . / . . . . / b E . .");
}

TEST_F(Turn, ADeadBoardGetsNewColoursWithAMoveAndNoLine) {
    // Lets the rules shuffle: the test table otherwise reports moving dots, which holds it off.
    table.shuffles = true;
    layFullBoard({{0, "r&"}, {8, "p|"}, {40, "K"}});
    ASSERT_FALSE(MatchFinder(board()).hasMove());
    runCascade();
    EXPECT_EQ(standing, Standing::PlayersMove);
    EXPECT_EQ(countPieces(), kCellCount);
    // Red and purple are not among the level's colours, so these three can only be the pieces laid
    // above. The shuffle must not recolour or lose them.
    EXPECT_EQ(board().countDots(kDotRed) + board().countDots(kDotPurple) + board().countDots(kDotKey), 3);
    for (int cell = 0; cell < kCellCount; ++cell) EXPECT_EQ(rules().checkDots(cell, nullptr, true), kMatchNone);
}

TEST_F(Turn, AShuffleThatCannotSucceedLosesTheLevel) {
    table.shuffles = true;
    // First there are too few dots for a line, then a single colour, with which lines could not be
    // avoided. The list is cut down from one case to the next, so the larger number has to come
    // first.
    for (const auto& [colours, dots] : {std::pair{4u, "r p"}, {1u, "r p r p"}}) {
        std::vector<DotType> list = level.getDotsList();
        list.resize(colours);
        level.setDotsList(list);
        layOnShelves(dots);
        runCascade();
        EXPECT_EQ(standing, Standing::Lost);
        EXPECT_EQ(picture(), dots);
    }
}

TEST_F(Turn, RunningOutBringsAnOfferOfFiveMoreMovesAndTheWarningComesOnce) {
    level.setLimit(1);
    layOnShelves("r r g r / b b y b / g g n g / r r y r");
    swap(2, 3);
    ASSERT_EQ(standing, Standing::OutOfMoves);
    EXPECT_EQ(table.answerOffer(true), Standing::PlayersMove);
    EXPECT_EQ(board().getMoves(), 5);
    EXPECT_EQ(table.fiveMoveWarnings, 1);

    // Brings the level to its end a second time, to show that the new offer does not repeat the
    // warning.
    board().setMoves(1);
    swap(29, 30);
    table.answerOffer(true);
    EXPECT_EQ(table.fiveMoveWarnings, 1);
}

TEST_F(Turn, TheEndBonusFiresTheSpecialsAndThenOneForEachMoveLeft) {
    level.setLimit(3);
    // One point below the 60 of the match, so the swap reaches the first star with two moves left.
    level.setStars({{{59}, level.getStars()[1], level.getStars()[2]}});
    layOnShelves("r r g r . . / . . . . . . / b . . . . . / . . . . . y|");
    // Swaps through the rules and not the table, which would play on to the end. The loop then
    // stops between the two parts of the bonus.
    rules().swapDots(2, 3);
    while (!board().getLastBonus()) ASSERT_TRUE(table.endAnimation());
    // The striped y has fired alone in its column and scored its own 30. Both moves left are
    // already spent on the two dots that remain, in cells 3 and 18.
    EXPECT_EQ(board().getScore(), 60 + 30);
    EXPECT_EQ(board().getMoves(), 0);

    // Which special a dot became is left to chance, so the expected score is read off the board:
    // 40 for a bomb, 30 for a stripe.
    const auto baseAt = [](int cell) { return board().getDot(cell)->getExtType() == kDotExtBomb ? 40 : 30; };
    const int volley = baseAt(3) + baseAt(18);
    EXPECT_EQ(table.settle(), Standing::Won);
    EXPECT_EQ(board().getScore(), 60 + 30 + volley);
    EXPECT_THAT(table.combos, ElementsAre(1));
    EXPECT_EQ(countPieces(), 0);
}

TEST_F(Turn, EachMoveLeftAtTheEndTakesADotAndTwoCoinTosses) {
    constexpr std::uint32_t kSeed = 7;
    std::vector<long> draws;
    {
        // Records what the seed yields; the second detour with the same seed gives the same run.
        const zentar::ZTRandomHelper::Detour detour(kSeed);
        for (int i = 0; i < 7; ++i) draws.push_back(zentar::ZTRandomHelper::draw());
    }
    lay("r g b n / g b n r");
    board().setMoves(2);
    const zentar::ZTRandomHelper::Detour detour(kSeed);
    rules().lastDismiss();
    EXPECT_EQ(board().getMoves(), 0);
    // Two moves take three draws each, numbers 0 to 5, so the next must be number 6. A kind of
    // special that skipped a toss would shift it.
    EXPECT_EQ(zentar::ZTRandomHelper::draw(), draws[6]) << "a bomb, too, takes the toss between a column and a row";
}

TEST_F(Turn, AWinKeepsTheBestResultAndUnlocksOnlyFromTheCurrentLevel) {
    level.setStars({{{100}, {200}, {300}}});
    // The levels after this one must exist, so that a win has something to unlock.
    for (const int next : {2, 3}) GameConfig::sharedInstance().setLevelCfg(next, level);
    // A lone key has nothing to match, so the turn ends at once and is judged by the score set
    // here.
    const auto winWith = [this](int score) {
        lay("K");
        board().setScore(score);
        runCascade();
        return standing;
    };
    gameUser().setTotalLives(1);
    ASSERT_EQ(winWith(200), Standing::Won);
    EXPECT_TRUE(table.newRecord);
    table.livesFilledUp = true;
    ASSERT_EQ(winWith(101), Standing::Won);
    EXPECT_FALSE(table.newRecord);

    // What follows is read after a new start, so it also shows that the wins were saved.
    restart();
    const LevelInfo& record = *gameUser().getLevelInfo(1);
    // The second win, with 101 points and one star, adds to the times played but leaves the two
    // stars and the 200 alone.
    EXPECT_THAT((std::array{record.getStar(), record.getHighscore(), record.getPlaytimes()}), ElementsAre(2, 200, 2));
    EXPECT_EQ(gameUser().getCurrentLevel(), 2);
    // Two wins give one life, as lives were reported full at the second.
    EXPECT_EQ(gameUser().getTotalLives(), 2);
    // Stars are counted by the win, 2 + 1, even where they do not better the record.
    EXPECT_EQ(missionCount(ActivityTaskTypeEarnStars), 3);
    EXPECT_EQ(missionCount(ActivityTaskTypeUnlockLevels), 1);
}

// Adding one to the largest int would overflow, so a count that is already there has to stay.
TEST_F(Turn, AWinLeavesTheCountsThatItRaisesAtTheirLimit) {
    constexpr int kMost = std::numeric_limits<int>::max();
    GameUser& user = gameUser();
    user.setTotalLives(kMost);
    user.setCurrentLevel(kMost);
    user.getLevelInfos().at(level.getLevel()).setPlaytimes(kMost);
    user.setActivityTargetCounts(ActivityTaskTypeWinLevels, kMost);
    level.setStars({{{100}, {200}, {300}}});
    lay("K");
    board().setScore(200);
    runCascade();
    ASSERT_EQ(standing, Standing::Won) << table.getFault();
    EXPECT_THAT(
        (std::array{user.getTotalLives(), user.getCurrentLevel(), user.getLevelInfo(level.getLevel())->getPlaytimes(),
                    missionCount(ActivityTaskTypeWinLevels)}),
        Each(kMost));
}

TEST_F(Turn, TryingAMoveChangesOnlyTheCopy) {
    lay("b y r b / r r g r");
    const engine::RefPtr<GameData> trial = board().getACopy();
    // Red moves down from cell 2 and completes four in the second row: three of them score 30 each
    // and the fourth becomes a special.
    rules().excuteOneStep(trial, {2, 11});
    EXPECT_EQ(trial->getScore(), 3 * 30);
    EXPECT_EQ(trial->getMoves(), kMoves);
    // The blue dot has fallen from cell 0 into the row that was cleared, so the copy is played on
    // through the fall.
    EXPECT_EQ(trial->getDot(9)->getType(), kDotBlue);

    EXPECT_EQ(picture(), "b y r b / r r g r");
    EXPECT_TRUE(rules().isVisual());
    // The trial has left no animation waiting on the table.
    EXPECT_FALSE(table.endAnimation());
    EXPECT_EQ(missionCount(ActivityTaskTypeMakeSpecialDots), 0);
}

using Boosters = RulesTest;

TEST_F(Boosters, EachClearsItsShapeForOneOfItsStockAndNoMove) {
    for (const auto& [booster, cleared, base] : {std::tuple{kBoosterCrayon, 1, 40},
                                                 {kBoosterBomb, 9, 40},
                                                 {kBoosterRocket, 17, 30},
                                                 {kBoosterSameColor, 2, 50}}) {
        SCOPED_TRACE(booster);
        // The red dots in the corners matter to the booster that goes by colour: it takes cells 40
        // and 0, but not the one under thick frost.
        layFullBoard({{40, "r"}, {0, "r"}, {80, "r##"}});
        ASSERT_TRUE(rules().useItem(40, booster));
        table.settle();
        EXPECT_EQ(kCellCount - countPieces(), cleared);
        EXPECT_EQ(board().getScore(), cleared * base);
        EXPECT_EQ(board().getMoves(), kMoves);
        // Each booster starts with a stock of 3.
        EXPECT_EQ(gameUser().getItemCount(booster), 2);
    }
    EXPECT_EQ(missionCount(ActivityTaskTypeUseBoosters), 4);
}

TEST_F(Boosters, ABlastBreaksTheObstaclesBesideItButSparesEaters) {
    layOnShelves("r g X / b y E");
    table.useBooster(kBoosterBomb, 0);
    EXPECT_EQ(picture(), ". . . / . . E");
    // The blast takes the four dots in its reach at 40 each. The black dot lies outside and breaks
    // as a neighbour for 20, while the eater next to it stays.
    EXPECT_EQ(board().getScore(), 4 * 40 + 20);
}

TEST_F(Boosters, ACellThatCannotTakeOneCostsNothing) {
    layOnShelves("K Z . *");
    // A key, a puzzle piece and an empty cell; the rainbow below refuses two other boosters.
    for (const int cell : {0, 1, 2}) EXPECT_FALSE(rules().useItem(cell, kBoosterBomb));
    EXPECT_FALSE(rules().useItem(3, kBoosterSameColor));
    EXPECT_FALSE(rules().useItem(3, kBoosterColorDot));
    EXPECT_EQ(gameUser().getItemCount(kBoosterBomb), 3);
    EXPECT_FALSE(rules().isTurnRunning());
}

TEST_F(Boosters, ThoseBeforeTheLevelGiveMovesStripesAndARainbow) {
    level.setLevel(16);
    table.tutorialRuns = true;
    layFullBoard({});
    rules().doPreItem1();
    // Cell 0 is left out because it gets the rainbow afterwards.
    for (int cell = 1; cell < kCellCount; ++cell) {
        rules().doPreItem2(cell);
        EXPECT_THAT(board().getDot(cell)->getExtType(), AnyOf(kDotExtColumn, kDotExtRow));
    }
    rules().doPreItem3(0);
    EXPECT_EQ(board().getMoves(), kMoves + 5);
    EXPECT_EQ(board().getDot(0)->getType(), kDotRainbow);
    // Most cells may get either stripe, but in this level's tutorial these two must come out as a
    // row and a column.
    EXPECT_EQ(board().getDot(46)->getExtType(), kDotExtRow);
    EXPECT_EQ(board().getDot(49)->getExtType(), kDotExtColumn);
}

}  // namespace
