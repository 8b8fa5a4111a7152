/// Where the cells of a level lie on the screen.
#pragma once

#include "engine/core/Geometry.h"

struct LevelCfg;

class BoardGeometry {
public:
    /// Centres the cells that the level uses.
    explicit BoardGeometry(const LevelCfg& level);

    float getCellSize() const { return m_cellSize; }
    /// How far the board was moved to centre it, in cells, to the right and down.
    float getOffsetX() const { return m_offset.x; }
    float getOffsetY() const { return m_offset.y; }

    /// The centre of a cell. A negative index names a cell above the board: -9 lies over cell 0.
    engine::Point getLocation(int index) const;
    /// The centre of the two-by-two block whose top-left cell this is.
    engine::Point getPizzaLocation(int index) const;
    engine::Rect getCellRect(int index) const;
    /// The cell under a point, or `kNoCell` off the board.
    int getIndex(engine::Point point) const;

private:
    float m_cellSize;
    engine::Point m_offset;
    engine::Point m_origin;  // The centre of cell 0.
};
