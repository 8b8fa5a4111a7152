/// Where the cells of a level lie on the screen.
#pragma once

#include "engine/core/Geometry.h"

class LevelCfg;

class BoardGeometry {
public:
    explicit BoardGeometry(const LevelCfg& level);

    /// Centres the cells that the level uses.
    void initOffset(const LevelCfg& level);

    float getCellSize() const { return m_pCellSize; }
    /// How far the board was moved to centre it, in cells, to the right and down.
    float getOffsetX() const { return m_fOffsetX; }
    void setOffsetX(float offsetX) { m_fOffsetX = offsetX; }
    float getOffsetY() const { return m_fOffsetY; }
    void setOffsetY(float offsetY) { m_fOffsetY = offsetY; }

    /// The centre of a cell. A negative index names a cell above the board: -9 lies over cell 0.
    engine::Point getLocation(int index) const;
    /// The centre of the two-by-two block whose top-left cell this is.
    engine::Point getPizzaLocation(int index) const;
    engine::Rect getCellRect(int index) const;
    /// The cell under a point, or `kNoCell` off the board.
    int getIndex(engine::Point point) const;

private:
    float m_pCellSize;
    float m_fOffsetX = 0;
    float m_fOffsetY = 0;
    engine::Point m_pBoardOrigin;  // The centre of cell 0.
};
