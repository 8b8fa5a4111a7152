/// Where the editor's cells lie. The editor opens only on the 768x1024 design, for which its values are given.
#pragma once

#include "ZTKit/Screen/ZTResValue.h"
#include "engine/core/Geometry.h"

class EditorGrid {
public:
    EditorGrid();

    float getCellSize() const { return m_pCellSize.floatValue(); }

    /// The centre of a cell.
    engine::Point getLocation(int index) const;
    /// A point of the cell, in cells from its centre: {0.5, 0} is the middle of its right edge.
    engine::Point getLocation(int index, engine::Point offset) const;
    /// The middle of the two-by-two block whose top-left cell this is.
    engine::Point getPizzaLocation(int index) const;
    /// `kNoCell` outside the grid.
    int getIndex(engine::Point point) const;

private:
    /// The centre of the top-left cell.
    zentar::ZTResPoint m_pBoardOrigin;
    zentar::ZTResNumber m_pCellSize;
};
