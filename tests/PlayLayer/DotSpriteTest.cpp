// The sprites of the pieces as the rules move them: pits, balloons, falls, portals, keys and covers.
#include <gmock/gmock.h>

#include "GameLayer/PlayLayer/Dots/KengSprite.h"
#include "engine/core/Text.h"
#include "engine/scene/View.h"
#include "tests/PlayLayer/PlayTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Sets up small boards, sets pieces moving and compares the sprites with what the rules say. Most
// tests strip the level with keepOnly(), place a few dots, call start() and then hit a cell
// through strike(), so that little else moves. Sprites are fetched by cell before the action and
// followed by pointer afterwards, because a moving dot leaves its cell. Time is advanced by hand,
// in frames or seconds, so a test can look in the middle of an animation as well as after
// settle().
class Pieces : public PlayTest {
protected:
    DotSprite* spriteAt(int cell) const { return scene().dots().getDotSprite(cell); }
    Point centreOf(int cell) const { return scene().geometry().getLocation(cell); }

    /// Leaves only these cells, with no spawn cell among them. A move stands ready in a corner, out of the way.
    void keepOnly(const Cells& cells) {
        // Both layers are replaced whole, so a test calls this before it places dots of its own;
        // dots placed earlier would be wiped out.
        level.getTerrains() = layerOf<TerrainCfg>(kTerrainNone);
        level.getDots() = layerOf<DotCfg>(kDotNone);
        for (const int cell : cells) level.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainNormal);
        for (const int cell : {72, 73, 74, 75}) level.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainNormal);
        // Swapping 74 with 75 lines up purple on 72, 73 and 74.
        putPurple({72, 73, 75});
        level.getDots()[74] = recordAt<DotCfg>(74, kDotGreen);
    }

    // Goes straight to the rules, with no booster armed and no tap on the board.
    void strike(int cell) { scene().rules().strikeWithCrayon(cell); }

    /// Of the level as it stands now.
    std::vector<std::string> rimOfPit(int cell) const {
        // The sprite is built from the registered level, so handing it over again here lets a test
        // change the terrain after start() and see the new rim. The cell must hold a pit, since
        // other cells yield no sprite.
        GameConfig::sharedInstance().setLevelCfg(kLevel, level);
        std::vector<std::string> names;
        for (const auto& child : KengSprite::createWithType(kLevel, cell)->getChildren()) {
            const std::string picture(static_cast<const Sprite&>(*child).getPictureName());
            // Keeps what lies between the first underscore and the dot: for "x_up2.png" start is 2
            // and the dot is at 5, which gives "up2".
            const std::size_t start = picture.find('_') + 1;
            names.push_back(picture.substr(start, picture.find('.') - start));
        }
        return names;
    }
};

TEST_F(Pieces, PitsJoinIntoOneHoleWithOneRim) {
    for (const int cell : {8, 40, 41, 55, 63, 64}) level.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainKeng);
    start();
    // Cell 8 stands alone in the top right corner, so it has four corners and four sides ending in
    // 2. Cell 40 joins 41 on its right: the right side and its corners go, and the top and bottom,
    // now cornered at one end, end in 1.
    EXPECT_THAT(rimOfPit(8),
                ElementsAre("leftdown", "rightdown", "leftup", "rightup", "left2", "right2", "up2", "down2"));
    EXPECT_THAT(rimOfPit(40), ElementsAre("leftdown", "leftup", "left2", "up1", "down1"));
    // Cell 64 has pits above it (55) and to its left (63) but not on the diagonal between them
    // (54), which calls for the inner corner "leftup1".
    EXPECT_THAT(rimOfPit(64), ElementsAre("rightdown", "right1", "down1", "leftup1"));
    EXPECT_FALSE(KengSprite::createWithType(kLevel, 0));
}

TEST_F(Pieces, APitHasNoRimAlongAGapInTheBoard) {
    for (const int cell : {10, 18, 19, 41}) level.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainKeng);
    start();
    EXPECT_THAT(rimOfPit(19), ElementsAre("rightdown", "right1", "down1", "leftup1"));

    level.getTerrains()[9] = recordAt<TerrainCfg>(9, kTerrainNone);
    level.getTerrains()[42] = recordAt<TerrainCfg>(42, kTerrainNone);
    // A gap counts like a joined pit. Cell 9 is the diagonal between 10 and 18, so turning it into
    // a gap removes the inner corner of 19 and the left side of 10. Cell 41 beside the gap at 42
    // gets the rim that 40 had beside a second pit.
    EXPECT_THAT(rimOfPit(19), ElementsAre("rightdown", "right1", "down1"));
    EXPECT_THAT(rimOfPit(10), ElementsAre("rightup", "right1", "up1"));
    EXPECT_THAT(rimOfPit(41), ElementsAre("leftdown", "leftup", "left2", "up1", "down1"));
}

TEST_F(Pieces, ABalloonKeepsItsSpriteUntilItsLastHit) {
    keepOnly({40});
    level.getDots()[40] = recordAt<DotCfg>(40, kDotBalloonLast);
    start();
    const WeakPtr<DotSprite> bunch = spriteAt(40);
    // The values are the balloons remaining after each hit. With 2 left, pictures 1 and 2 appear
    // once each and picture 3 is gone; with 0 left none remain and the weak pointer must be empty.
    for (const int left : {2, 1, 0}) {
        EXPECT_EQ(spriteAt(40), bunch.get());
        strike(40);
        game.pass(1.5f);
        for (const int balloon : {1, 2, 3})
            EXPECT_EQ(countPictures(format("Dots/balloon%d.png", balloon)), balloon <= left) << left;
    }
    EXPECT_FALSE(bunch);
    expectBoardAtRest();
}

TEST_F(Pieces, TwoPuzzlePiecesThatClearTogetherEachLetGoOfTheirCell) {
    keepOnly({40, 41});
    level.getDots()[40] = recordAt<DotCfg>(40, kDotGreen);
    level.getDots()[41] = recordAt<DotCfg>(41, kDotBlue);
    start();
    // Both effects start in the same frame, so two entries are parked at once, keyed by cell. The
    // dictionary is held by reference and shows the later removal too.
    for (const int cell : {40, 41}) scene().effects().showPuzzleDisEffect(cell);
    const CellSprites& parked = scene().dots().getDisappearingDotsDic();
    EXPECT_TRUE(parked.at(40) && parked.at(41));
    game.pass(3);
    EXPECT_TRUE(parked.empty());
}

TEST_F(Pieces, AColumnWaitsForTheBurstAndThenFallsWithoutOverlapping) {
    keepOnly({4, 13, 22, 31, 40});
    // Five consecutive types down the column, so no two dots match.
    for (int row = 0; row < 5; ++row)
        level.getDots()[cellAt(4, row)] = recordAt<DotCfg>(cellAt(4, row), static_cast<DotType>(kDotGreen + row));
    start();
    const std::vector column{spriteAt(4), spriteAt(13), spriteAt(22), spriteAt(31)};
    const WeakPtr<DotSprite> burst = spriteAt(40);

    strike(40);
    ASSERT_TRUE(burst->getDisappearing());
    // The burst sprite may be destroyed during a step, so the weak pointer is tested before it is
    // used. Until then the dot above must not move at all.
    while (burst && burst->getDisappearing()) {
        ASSERT_EQ(column.back()->getPosition(), centreOf(31));
        game.step();
    }
    for (int frame = 0; frame < 30; ++frame) {
        game.step();
        // Neighbours stay exactly one cell apart during the fall, which holds only if the four
        // start in the same frame and at the same speed.
        for (std::size_t upper = 0; upper + 1 < column.size(); ++upper)
            EXPECT_NEAR(column[upper]->getPosition().y - column[upper + 1]->getPosition().y,
                        scene().geometry().getCellSize(), 0.01);
    }
    ASSERT_TRUE(play.settle());
    EXPECT_NEAR(column.back()->getPosition().y, centreOf(40).y, 0.01);
}

TEST_F(Pieces, AFallLosesNoDistanceFromOneCellToTheNext) {
    keepOnly({8, 17, 26, 35, 44, 53, 62, 71, 80});
    level.getDots()[8] = recordAt<DotCfg>(8, kDotRed);
    // The chain holds the dot in place while the board settles. The strike breaks the chain and
    // spares the dot, so the fall starts at a known frame.
    level.getDots()[8].setChainned(true);
    start();
    const DotSprite* dot = spriteAt(8);
    strike(8);
    for (int frame = 0; frame < 24; ++frame) game.step();

    // In 1024ths of the window: frame n covers 5.5 + n, until the top speed holds that at 18.83 from the fifteenth on.
    const float fallen = 14 * 5.5f + 91 + 10 * 18.83f;
    // The first 14 frames cover 5.5 to 18.5, adding up to 77 + 91, and the next 10 add 188.3, so
    // 356.3 in all. A fall that dropped its remainder on reaching a cell would come out short.
    // Scaling by the window's height makes the figure independent of its size.
    EXPECT_NEAR((centreOf(8).y - dot->getPosition().y) * 1024 / winSize().height, fallen, 0.1);
}

TEST_F(Pieces, ADotInAPortalShowsAtBothEndsAndLeavesNothingBehind) {
    keepOnly({10, 34});
    (level.getPortalsDic()[10] = recordAt<PortalCfg>(10, kPortalEnter)).setLinkedPortal(34);
    (level.getPortalsDic()[34] = recordAt<PortalCfg>(34, kPortalExit)).setLinkedPortal(10);
    level.getDots()[10] = recordAt<DotCfg>(10, kDotRed);
    level.getDots()[10].setExtType(kDotExtRow);
    // Cell 10 has no ground below it, so the portal is the way out, and the chain keeps the dot
    // from taking it before the strike.
    level.getDots()[10].setChainned(true);
    start();
    const DotSprite* dot = spriteAt(10);
    strike(10);
    game.pass(0.05f);
    // Partway through, one picture is at the entrance and one at the exit; once settled, the extra
    // one must be gone and the dot back under the scene itself.
    EXPECT_EQ(countPictures("Dots/stripe_2_5.png"), 2);

    ASSERT_TRUE(play.settle());
    EXPECT_EQ(countPictures("Dots/stripe_2_5.png"), 1);
    EXPECT_EQ(dot->getParent(), &scene());
    EXPECT_EQ(dot->getPosition(), centreOf(34));
    expectBoardAtRest();
}

TEST_F(Pieces, AKeyThatLeavesRaisesTheScoreBar) {
    keepOnly({31, 40});
    level.getTerrains()[40] = recordAt<TerrainCfg>(40, kTerrainExit);
    level.getDots()[31] = recordAt<DotCfg>(31, kDotKey);
    level.getDots()[40] = recordAt<DotCfg>(40, kDotRed);
    level.setStars({{{2000}, {3000}, {4000}}});
    start();
    // Clearing the red dot lets the key drop from 31 onto the exit at 40.
    strike(40);
    ASSERT_TRUE(play.settle());
    game.pass(10);
    EXPECT_EQ(board().getScore(), 40 + 1000);
    EXPECT_EQ(scene().scoreBar().getShownScore(), board().getScore());
}

TEST_F(Pieces, TheWaveOfTwoRainbowsCracksACoverOnlyWhenItGetsThere) {
    for (const int cell : {0, 1}) level.getDots()[cell] = recordAt<DotCfg>(cell, kDotRainbow);
    level.getFrozenDic()[80] = recordAt<FrozenCfg>(80, 3);
    start();
    const DotSprite* frozen = spriteAt(80);
    play.swap({0, 1});
    // The rules lower the cover as soon as they resolve the swap, while the sprite keeps showing 3
    // until the wave has crossed from the top left to the bottom right, between 1.4 and 1.6
    // seconds later.
    ASSERT_TRUE(game.passUntil([this] { return board().getDot(80)->getFrozenLevel() == 2; }));
    game.pass(1.4f);
    EXPECT_EQ(frozen->getFrozenLevel(), 3);
    game.pass(0.2f);
    EXPECT_EQ(frozen->getFrozenLevel(), 2);
}

TEST_F(Pieces, EveryPairOfSpecialsLeavesEveryObstacleWithItsRightPicture) {
    level.getDots()[22] = recordAt<DotCfg>(22, kDotBalloonLast);
    level.getDots()[38] = recordAt<DotCfg>(38, kDotBlack);
    level.getDots()[31] = recordAt<DotCfg>(31, kDotRed);
    level.getDots()[31].setChainned(true);
    level.getDots()[42] = recordAt<DotCfg>(42, kDotPizzaLast);
    level.getDots()[49] = recordAt<DotCfg>(49, kDotPuzzle);
    level.getDots()[59] = recordAt<DotCfg>(59, kDotChihuo);
    for (const int cell : {32, 48}) level.getDots()[cell] = recordAt<DotCfg>(cell, kDotRed);
    level.getFrozenDic()[32] = recordAt<FrozenCfg>(32, 1);
    level.getFrozenDic()[48] = recordAt<FrozenCfg>(48, 3);

    const std::vector<std::pair<DotType, DotExtType>> specials{
        {kDotRed, kDotExtRow}, {kDotPurple, kDotExtBomb}, {kDotRainbow, kDotExtNone}};
    const auto place = [this](int cell, std::pair<DotType, DotExtType> special) {
        level.getDots()[cell] = recordAt<DotCfg>(cell, special.first);
        level.getDots()[cell].setExtType(special.second);
    };
    for (std::size_t first = 0; first < specials.size(); ++first) {
        // Starting at first gives six pairs, 0-0, 0-1, 0-2, 1-1, 1-2 and 2-2, so a special also
        // meets its own kind. The obstacles are placed once, and start() enters the level with
        // them again for each pair.
        for (std::size_t second = first; second < specials.size(); ++second) {
            SCOPED_TRACE(format("specials %zu and %zu", first, second));
            place(40, specials[first]);
            place(41, specials[second]);
            start();
            play.swap({40, 41});
            ASSERT_TRUE(play.settle());
            EXPECT_EQ(board().getMoves(), kMoves - 1);
            expectBoardAtRest();
        }
    }
}

}  // namespace
