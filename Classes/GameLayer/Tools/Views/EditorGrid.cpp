/*
 * Converts between cell indices and points, starting from the centre of the top-left cell. Rows
 * grow downwards and y upwards, so both directions of the conversion turn the sign of y.
 */
#include "GameLayer/Tools/Views/EditorGrid.h"

#include <cmath>

#include "Model/GameData/Board/Cell.h"

using namespace engine;
using namespace zentar;

EditorGrid::EditorGrid() {
    m_pBoardOrigin.setPoint({184, 1604}, kZTResolution1536x2048);
    m_pCellSize.setNumber(146, kZTResolution1536x2048);
}

Point EditorGrid::getLocation(int index) const {
    return m_pBoardOrigin.getPoint() + Point{columnOf(index), -rowOf(index)} * getCellSize();
}

Point EditorGrid::getLocation(int index, Point offset) const {
    return getLocation(index) + offset * getCellSize();
}

Point EditorGrid::getPizzaLocation(int index) const {
    return getLocation(index, {0.5f, -0.5f});
}

int EditorGrid::getIndex(Point point) const {
    const Point origin = m_pBoardOrigin.getPoint();
    // Adding a half before the floor finds the nearest centre: -0.4 cells gives 0 and -0.6 gives
    // -1, where a bare cast would make both 0.
    const auto cellsIn = [this](float distance) {
        return static_cast<int>(std::floor(distance / getCellSize() + 0.5f));
    };
    return cellAt(cellsIn(point.x - origin.x), cellsIn(origin.y - point.y));
}
