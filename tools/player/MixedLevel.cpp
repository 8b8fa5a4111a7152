/*
 * Builds a random level in three layers and hands it out only after it has started several times
 * in a row. The ground comes first, then the pieces on it, then the goals, and later steps may
 * overwrite or depend on what earlier ones laid. All draws come from one seeded stream, so a
 * rejected level is followed by a different one and the whole search can be repeated from the
 * seed.
 */
#include "tools/player/MixedLevel.h"

#include <memory>

#include "Model/GameData/Board/GameData.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kTrialStarts = 8;

/// Both bounds included.
template <class T>
T between(T low, T high) {
    // The upper bound of randomIntBetween is left out of its range, hence the + 1: between(1, 3)
    // asks for 1 up to but not including 4.
    return static_cast<T>(ZTRandomHelper::randomIntBetween(low, high + 1));
}

/// Calls `change` for up to so many cells below the top row.
void scatter(int most, const auto& change) {
    // The count may be 0, and the same cell may be drawn twice, so fewer cells than the count can
    // change. Starting at kColumnCount spares the top row, which therefore keeps its entrances and
    // random dots.
    for (int count = between(0, most); count > 0; --count) change(between(kColumnCount, kCellCount - 1));
}

void layGround(LevelCfg& level) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const int row = rowOf(cell);
        const TerrainType terrain = row == 0 ? kTerrainEnter : row == kRowCount - 1 ? kTerrainExit : kTerrainNormal;
        level.getTerrains()[cell] = recordAt<TerrainCfg>(cell, terrain);
        level.getDots()[cell] = recordAt<DotCfg>(cell, kDotRandom);
    }
    // These three may replace one another, and exits in the bottom row as well. They must come
    // before the ice and the portals, which look at the final terrain.
    scatter(4, [&](int cell) { level.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainNone); });
    scatter(3, [&](int cell) { level.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainKeng); });
    scatter(1, [&](int cell) { level.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainEnter); });
    scatter(8, [&](int cell) {
        level.getBoardsDic()[cell] = recordAt<BoardCfg>(cell, between(kBoardRight, kBoardRightBottom));
    });
    scatter(24, [&](int cell) {
        if (holdsPieces(level.getTerrains()[cell].getType()))
            level.getTerrainEffect()[cell] =
                recordAt<TerrainEffectCfg>(cell, between(kTerrainEffectIce, kTerrainEffectTripleIce));
    });
    scatter(3, [&](int entrance) {
        const int exit = between(kColumnCount, kCellCount - 1);
        // The portal test keeps a cell from belonging to two pairs. A pair that fails is dropped
        // and not drawn again, so a level has from none to three.
        const auto isFree = [&](int cell) {
            return level.getTerrains()[cell].canEnter() && level.getPortalsDic()[cell].getType() == kPortalNone;
        };
        if (entrance == exit || !isFree(entrance) || !isFree(exit)) return;
        (level.getPortalsDic()[entrance] = recordAt<PortalCfg>(entrance, kPortalEnter)).setLinkedPortal(exit);
        (level.getPortalsDic()[exit] = recordAt<PortalCfg>(exit, kPortalExit)).setLinkedPortal(entrance);
    });
}

void layPieces(LevelCfg& level) {
    const auto put = [&](int most, DotType first, DotType last) {
        scatter(most, [&](int cell) { level.getDots()[cell] = recordAt<DotCfg>(cell, between(first, last)); });
    };
    // Later calls win where they hit the same cell, so an empty cell laid here can still receive a
    // piece.
    put(3, kDotNone, kDotNone);
    put(3, kDotRainbow, kDotRainbow);
    put(2, kDotKey, kDotCrown);
    put(4, kDotBalloon, kDotBalloonLast);
    put(4, kDotBlack, kDotBlack);
    put(2, kDotChihuo, kDotChihuo);
    put(2, kDotPizza, kDotPizzaLast);
    scatter(2, [&](int cell) {
        DotCfg& piece = level.getDots()[cell] = recordAt<DotCfg>(cell, kDotPuzzle);
        // Takes each colour value from the drawn one up to kDotPurple, so the list ends with the
        // same colour whatever the draw.
        for (int colour = between(kDotGreen, kDotBrown); colour <= kDotPurple; ++colour)
            piece.getActivedDotsForPuzzle().push_back(static_cast<DotType>(colour));
    });
    // Runs after the obstacles are laid, so that only cells still holding a random dot become
    // specials. The chains and frozen layers below go on whatever is there.
    scatter(12, [&](int cell) {
        if (level.getDots()[cell].getType() == kDotRandom)
            level.getDots()[cell].setExtType(between(kDotExtColumn, kDotExtBomb));
    });
    scatter(6, [&](int cell) { level.getDots()[cell].setChainned(true); });
    scatter(6, [&](int cell) { level.getFrozenDic()[cell] = recordAt<FrozenCfg>(cell, between(1, 3)); });
}

void setGoals(LevelCfg& level) {
    level.setLevelType(between(kLevelTypeScore, kLevelTypeKey));
    level.setLimit(between(6, 14));
    // Green stands first because resizing cuts from the end: the collect goal below asks for 15
    // green dots, and they must stay in play.
    std::vector<DotType> colours{kDotGreen, kDotBlue, kDotYellow, kDotBrown, kDotRed, kDotPurple};
    // With only four, a board this open can go on cascading for minutes, which the playtest takes for being stuck.
    colours.resize(between(5, kColourCount));
    level.setDotsList(std::move(colours));
    // On a score level the first star is also the target. Both values stay below the second star's
    // 20000, so the stars remain in rising order.
    const int firstStar = level.getLevelType() == kLevelTypeScore ? 15000 : 1000;
    level.setStars({{{firstStar}, {20000}, {40000}}});
    constexpr SpawnCfg kSpawn{.limitCount = 2, .createdProbability = 20};
    level.setItemSpawn(kSpawn);
    level.setBlackSpawn(kSpawn);
    switch (level.getLevelType()) {
        case kLevelTypeScore: level.setTargets({{kTargetScore, firstStar}}); break;
        case kLevelTypeCollect:
            level.setTargets(
                {{kDotGreen, 15}, {kDotBlack, 3}, {ZTRandomHelper::randomBool() ? kDotChihuo : kDotBalloon, 1}});
            break;
        case kLevelTypeIce: level.setTargets({{kTargetIce, 4}}); break;
        case kLevelTypeKey: level.setTargets({{kDotKey, 1}, {kDotCrown, 1}}); break;
    }
}

/// Whether a start is found depends on the dots drawn, so one success proves little.
bool startsReliably(const LevelCfg& level) {
    const LogListener silence([](LogLevel, std::string_view) {});
    const auto shared = std::make_shared<const LevelCfg>(level);
    // One failure rejects the level. A layout that starts half the time passes all eight trials
    // only once in 256.
    for (int trial = 0; trial < kTrialStarts; ++trial)
        if (!GameData().initWithCfg(shared)) return false;
    return true;
}

}  // namespace

LevelCfg makeMixedLevel(int number, std::uint32_t seed) {
    // Flipping the bits gives a stream other than that of the plain seed. It must stand outside
    // the loop: restarted on each round, it would draw the same rejected level for ever.
    const ZTRandomHelper::Detour seeded(~seed);
    for (;;) {
        LevelCfg level;
        level.setLevel(number);
        layGround(level);
        layPieces(level);
        setGoals(level);
        if (startsReliably(level)) return level;
    }
}
