/*
 * Converts between cell indices and screen points, all relative to the centre of cell 0. The
 * constructor fixes the cell size first, because the origin is worked out from it.
 */
#include "GameLayer/PlayLayer/Board/BoardGeometry.h"

#include <algorithm>
#include <cmath>

#include "Model/GameData/Config/LevelCfg.h"
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;
using namespace zentar;

namespace {

/// In cells, to the right and down.
Point centringOffset(const LevelCfg& level) {
    // Left and top are inclusive, right and bottom exclusive. With nine columns and only 1 to 5 in
    // use, left is 1 and right 6, so the board shifts by (9 - 6 - 1) / 2 = 1 column.
    int left = kColumnCount - 1, top = kRowCount - 1, right = 0, bottom = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (level.getTerrain(cell).getType() == kTerrainNone) continue;
        left = std::min(left, columnOf(cell));
        top = std::min(top, rowOf(cell));
        right = std::max(right, columnOf(cell) + 1);
        bottom = std::max(bottom, rowOf(cell) + 1);
    }
    return Point{kColumnCount - right - left, kRowCount - bottom - top} / 2;
}

}  // namespace

BoardGeometry::BoardGeometry(const LevelCfg& level) : m_pCellSize(resNumber(146, 70, 68, 80, 80)) {
    initOffset(level);
}

void BoardGeometry::initOffset(const LevelCfg& level) {
    const Point offset = centringOffset(level);
    setOffsetX(offset.x);
    setOffsetY(offset.y);
    m_pBoardOrigin = resPoint({184, 1604}, {40, 766}, {48, 847}, {64, 986}, {64, 1052.2468}) +
                     Point{m_fOffsetX, -m_fOffsetY} * m_pCellSize;
}

Point BoardGeometry::getLocation(int index) const {
    // Division truncates towards zero, so negative indices are lowered first to round down: -1
    // becomes -9 / 9 = row -1, column 8.
    const int row = (index < 0 ? index - (kColumnCount - 1) : index) / kColumnCount;
    return m_pBoardOrigin + Point{index - row * kColumnCount, -row} * m_pCellSize;
}

Point BoardGeometry::getPizzaLocation(int index) const {
    return getLocation(index) + Point{m_pCellSize, -m_pCellSize} / 2;
}

Rect BoardGeometry::getCellRect(int index) const {
    return Rect::around(getLocation(index), {m_pCellSize, m_pCellSize});
}

int BoardGeometry::getIndex(Point point) const {
    // The origin is a cell's centre, so half a cell is added to measure from its edge. Flooring
    // keeps -0.3 at column -1, where a plain cast would give 0.
    const float column = (point.x - m_pBoardOrigin.x) / m_pCellSize + 0.5f;
    const float row = (m_pBoardOrigin.y - point.y) / m_pCellSize + 0.5f;
    return cellAt(static_cast<int>(std::floor(column)), static_cast<int>(std::floor(row)));
}
