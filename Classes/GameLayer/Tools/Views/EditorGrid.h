/// Where the editor's cells lie, in points of the 768x1024 design.
#pragma once

#include <cmath>

#include "Model/GameData/Board/Cell.h"
#include "engine/core/Geometry.h"

namespace editor_grid {

/// The centre of the top-left cell.
inline constexpr engine::Point kOrigin{92, 802};
inline constexpr float kCellSize = 73;

constexpr engine::Point getLocation(int cell) {
    return kOrigin + engine::Point{columnOf(cell), -rowOf(cell)} * kCellSize;
}

/// A point of the cell, in cells from its centre: {0.5, 0} is the middle of its right edge.
constexpr engine::Point getLocation(int cell, engine::Point offset) {
    return getLocation(cell) + offset * kCellSize;
}

/// The middle of the two-by-two block whose top-left cell this is.
constexpr engine::Point getPizzaLocation(int cell) {
    return getLocation(cell, {0.5f, -0.5f});
}

/// `kNoCell` outside the grid.
inline int getIndex(engine::Point point) {
    const auto cellsIn = [](float distance) { return static_cast<int>(std::floor(distance / kCellSize + 0.5f)); };
    return cellAt(cellsIn(point.x - kOrigin.x), cellsIn(kOrigin.y - point.y));
}

}  // namespace editor_grid
