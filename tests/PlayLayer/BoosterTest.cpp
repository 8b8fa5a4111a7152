// Boosters in the play scene: using, disarming and buying them, and those chosen before the level.
#include "GameLayer/Alert/Shops/BuyItemAlert.h"
#include "GameLayer/Common/Widgets/ChooseItemButton.h"
#include "tests/PlayLayer/PlayTest.h"

namespace {

// Plays boosters on a level set up in code and reads the outcome from the board, the player's
// stock and the touch state. A test first edits the level record and the player's choices, then
// start() registers the record, enters the scene and waits for the board to settle. Boosters used
// in play are armed and then aimed with a tap. Those chosen beforehand act while the scene starts,
// so their effect is read straight after start().
class Boosters : public PlayTest {
protected:
    static void chooseAllBeforeTheLevel() {
        for (int id = 1; id <= kPreLevelBoosterCount; ++id) gameUser().setPreItemChecked(id, true);
    }

    Cells cellsWith(const std::function<bool(const DotInfo&)>& has) const {
        Cells cells;
        for (int cell = 0; cell < kCellCount; ++cell)
            if (const DotInfo* dot = board().getDot(cell); dot && has(*dot)) cells.push_back(cell);
        return cells;
    }

    void chainEveryDotBut(const Cells& free) {
        // Chaining the whole board before freeing the given cells also undoes an earlier call; in
        // the opposite order the free cells would be chained again.
        for (int cell = 0; cell < kCellCount; ++cell) level.getDots()[cell].setChainned(true);
        for (const int cell : free) level.getDots()[cell].setChainned(false);
    }
};

TEST_F(Boosters, EachClearsItsOwnShapeAndSpendsNoMove) {
    // The target, a diagonal neighbour, two far cells of its row and column, and a corner.
    putPurple({40, 30, 44, 76, 80});
    // Cells count nine to a row, so 40 is row 4, column 4. Of the five purple dots the crayon
    // takes 40 alone, the bomb also 30, the rocket 40, 44 and 76, and the same-colour booster the
    // whole five.
    const std::pair<BoosterID, int> survivors[]{
        {kBoosterCrayon, 4}, {kBoosterBomb, 3}, {kBoosterRocket, 2}, {kBoosterSameColor, 0}};
    for (const auto& [booster, left] : survivors) {
        SCOPED_TRACE(booster);
        start();
        play.armBooster(booster);
        play.tapCell(40);
        ASSERT_TRUE(game.passUntil([&] { return scene().motion().isFalling(); }));
        EXPECT_EQ(board().countDots(kDotPurple), left);

        ASSERT_TRUE(play.settle());
        EXPECT_EQ(gameUser().getItemCount(booster), 2);
        EXPECT_EQ(board().getMoves(), kMoves);
        EXPECT_FALSE(scene().boosters().isArmed());
        expectBoardAtRest();
    }
}

TEST_F(Boosters, NothingCanBeTouchedUntilTheCrayonsTurnIsOver) {
    start();
    play.armBooster(kBoosterCrayon);
    play.tapCell(40);
    ASSERT_TRUE(scene().rules().isTurnRunning());
    // The cap ends the loop if the turn hangs, and the check after it then reports the failure.
    for (int frame = 0; frame < 3600 && scene().rules().isTurnRunning(); ++frame) {
        ASSERT_FALSE(scene().isTouchEnabled()) << frame;
        game.step();
    }
    EXPECT_TRUE(scene().isTouchEnabled());
}

TEST_F(Boosters, ATapOffTheBoardDisarmsAndKeepsTheBooster) {
    start();
    play.armBooster(kBoosterBomb);
    // A negative cell gives a point outside the board.
    game.tap(scene().geometry().getLocation(-5));
    ASSERT_TRUE(play.settle());
    EXPECT_FALSE(scene().boosters().isArmed());
    EXPECT_EQ(gameUser().getItemCount(kBoosterBomb), 3);
    play.armBooster(kBoosterRocket);
    EXPECT_EQ(scene().boosters().getCurrentItem(), kBoosterRocket);
}

TEST_F(Boosters, OneThatIsUsedUpIsOfferedForSaleAndOneStillLockedIsNotThere) {
    level.setLevel(GameConfig::sharedInstance().getBooster(kBoosterCrayon)->getUnlockLevel());
    gameUser().addItemCount(kBoosterCrayon, -3);
    start();
    EXPECT_FALSE(scene().boosters().getButton(kBoosterBomb));
    play.armBooster(kBoosterCrayon);
    EXPECT_TRUE(game.find<BuyItemAlert>());
    EXPECT_FALSE(scene().boosters().isArmed());
}

TEST_F(Boosters, ThoseChosenBeforeTheLevelLandOnDifferentFreeDots) {
    putPurple({0, 1, 11});
    // Exactly three dots are free, so the list below matches only if the boosters pick three
    // different ones; two on the same dot would leave a cell out.
    chainEveryDotBut({2, 11, 80});
    chooseAllBeforeTheLevel();
    start();
    EXPECT_EQ(board().getMoves(), kMoves + 5);
    EXPECT_EQ(cellsWith(&DotInfo::isEffectDot), (Cells{2, 11, 80}));
    EXPECT_EQ(board().countDots(kDotRainbow), 1);
    EXPECT_FALSE(gameUser().getPreItemChecked(kBoosterColorDot));
    expectBoardAtRest();
}

TEST_F(Boosters, ThoseChosenBeforeTheLevelLeaveAloneTheDotsTwoLevelsAreBuiltAround) {
    struct Designed {
        int level;
        int cell;
    };
    for (const auto [designedLevel, designedCell] : {Designed{24, 21}, Designed{27, 31}}) {
        SCOPED_TRACE(designedLevel);
        level = plainLevel();
        level.setLevel(designedLevel);
        // The designed cell is as free as 40 and 41, so only the level's number can keep the
        // boosters off it. The choices are made again in each pass because starting a level uses
        // them up.
        chainEveryDotBut({designedCell, 40, 41});
        gameUser().setPreItemChecked(kBoosterStripeDots, true);
        gameUser().setPreItemChecked(kBoosterColorDot, true);
        start();
        EXPECT_EQ(cellsWith(&DotInfo::isEffectDot), (Cells{40, 41}));
    }
}

TEST_F(Boosters, TheLevelBeginsEvenWhenNoDotCanTakeThem) {
    // The two unchained dots are bombs already, so neither can take another effect, while the
    // extra moves need no dot and still arrive.
    for (const int cell : {0, 1}) level.getDots()[cell].setExtType(kDotExtBomb);
    chainEveryDotBut({0, 1});
    chooseAllBeforeTheLevel();
    start();
    EXPECT_EQ(board().getMoves(), kMoves + 5);
    EXPECT_EQ(cellsWith(&DotInfo::isEffectDot), (Cells{0, 1}));
}

}  // namespace
