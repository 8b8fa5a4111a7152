/// The board's cells, numbered row by row from the top left, and what their layers can hold.
#pragma once

#include <array>
#include <cstdlib>
#include <vector>

inline constexpr int kColumnCount = 9;
inline constexpr int kRowCount = 9;
inline constexpr int kCellCount = kColumnCount * kRowCount;
inline constexpr int kNoCell = -1;

using Cells = std::vector<int>;
template <class T>
using PerCell = std::array<T, kCellCount>;

constexpr bool isCell(int cell) {
    return cell >= 0 && cell < kCellCount;
}
constexpr int columnOf(int cell) {
    return cell % kColumnCount;
}
constexpr int rowOf(int cell) {
    return cell / kColumnCount;
}
/// `kNoCell` off the board, as for all that follow.
constexpr int cellAt(int column, int row) {
    return column >= 0 && column < kColumnCount && row >= 0 && row < kRowCount ? row * kColumnCount + column : kNoCell;
}
constexpr int cellBeside(int cell, int right, int down) {
    return isCell(cell) ? cellAt(columnOf(cell) + right, rowOf(cell) + down) : kNoCell;
}
constexpr int cellAbove(int cell) {
    return cellBeside(cell, 0, -1);
}
constexpr int cellBelow(int cell) {
    return cellBeside(cell, 0, 1);
}
constexpr int cellLeftOf(int cell) {
    return cellBeside(cell, -1, 0);
}
constexpr int cellRightOf(int cell) {
    return cellBeside(cell, 1, 0);
}
/// In steps along rows and columns: 1 for neighbours.
inline int distanceBetween(int a, int b) {
    return std::abs(rowOf(a) - rowOf(b)) + std::abs(columnOf(a) - columnOf(b));
}

enum DotType : int {
    kDotNone,
    kDotGreen,
    kDotBlue,
    kDotYellow,
    kDotBrown,
    kDotRed,
    kDotPurple,
    kDotRandom,  ///< In level files only.
    kDotRainbow,
    kDotKey,
    kDotCrown,
    kDotBalloon,  ///< With one hit left; each value up to the last takes one more.
    kDotBalloonLast = 13,
    kDotBlack,
    kDotChihuo,  ///< The eater.
    kDotPizza,   ///< The two-by-two piece with one hit left; likewise.
    kDotPizzaLast = 19,
    kDotPuzzle,
};

inline constexpr int kColourCount = 6;
constexpr bool isColour(int type) {
    return type >= kDotGreen && type <= kDotPurple;
}

enum DotExtType : int { kDotExtNone, kDotExtColumn, kDotExtRow, kDotExtBomb };
/// New dots appear in an entry cell; keys and crowns leave on an exit; a "keng" is a pit.
enum TerrainType : int { kTerrainNone, kTerrainEnter, kTerrainExit, kTerrainNormal, kTerrainKeng };
enum TerrainEffectType : int {
    kTerrainEffectNone,
    kTerrainEffectIce,
    kTerrainEffectDoubleIce,
    kTerrainEffectTripleIce
};
enum PortalType : int { kPortalNone, kPortalEnter, kPortalExit };
/// Walls on a cell's edges.
enum BoardType : int { kBoardNone, kBoardRight, kBoardBottom, kBoardRightBottom };

constexpr bool holdsPieces(TerrainType terrain) {
    return terrain != kTerrainNone && terrain != kTerrainKeng;
}
constexpr bool hasRightWall(BoardType walls) {
    return walls == kBoardRight || walls == kBoardRightBottom;
}
constexpr bool hasBottomWall(BoardType walls) {
    return walls == kBoardBottom || walls == kBoardRightBottom;
}

enum LevelType : int { kLevelTypeScore, kLevelTypeCollect, kLevelTypeIce, kLevelTypeKey };

/// A goal: the score, a layer of ice, or the DotType of a piece to collect.
using TargetType = int;
inline constexpr TargetType kNoTarget = -1;
inline constexpr TargetType kTargetScore = 0;
inline constexpr TargetType kTargetIce = 12;
inline constexpr TargetType kLastTarget = kDotChihuo;
/// Balloons of every stage are collected as one kind, and the ice takes the number of the second stage. A random dot
/// takes a colour before it reaches the board, so nothing is ever collected as one.
constexpr bool isTargetType(int type) {
    return type >= kTargetScore && type <= kLastTarget && type != kDotRandom && type != kDotBalloonLast;
}
