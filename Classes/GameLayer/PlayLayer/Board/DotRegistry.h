/// The dot sprites of the play scene by cell: where each belongs, and which of them keep the board from resting.
#pragma once

#include "Model/GameData/Board/Cell.h"
#include "engine/core/Object.h"

class DotSprite;

/// At most one sprite for each cell. A cell off the board holds none, and takes none.
class CellSprites {
public:
    DotSprite* at(int cell) const { return isCell(cell) ? m_sprites[cell].get() : nullptr; }
    void set(int cell, DotSprite* sprite);
    void remove(int cell) { set(cell, nullptr); }
    /// Takes it from every cell that holds it: a two-by-two block has four.
    void forget(const DotSprite& sprite);
    bool empty() const { return m_count == 0; }

    /// In the order of the cells. The visitor may change the table.
    template <class Visitor>
    void forEach(Visitor visit) const {
        for (int cell = 0; cell < kCellCount; ++cell)
            if (DotSprite* sprite = at(cell)) visit(cell, *sprite);
    }

private:
    PerCell<engine::RefPtr<DotSprite>> m_sprites;
    int m_count = 0;
};

class DotRegistry {
public:
    /// The sprite of the dot in each cell; a two-by-two block stands under all four of its cells.
    CellSprites& getDotSpriteDic() { return m_pDotSprites; }
    const CellSprites& getDotSpriteDic() const { return m_pDotSprites; }
    /// Null where the cell has none.
    DotSprite* getDotSprite(int cell) const { return m_pDotSprites.at(cell); }
    /// Those in a leg of a fall, under the cell they are bound for.
    CellSprites& getMovingDotsDic() { return m_pMovingDots; }
    const CellSprites& getMovingDotsDic() const { return m_pMovingDots; }
    /// Those on their way out, and those parked until an effect reaches them.
    CellSprites& getDisappearingDotsDic() { return m_pDisappearingDots; }
    const CellSprites& getDisappearingDotsDic() const { return m_pDisappearingDots; }
    /// Those ordered out of a cell that have not begun to move, under that cell.
    CellSprites& getWaittingDotsDic() { return m_pWaittingDots; }
    const CellSprites& getWaittingDotsDic() const { return m_pWaittingDots; }

    bool isAtRest() const { return m_pMovingDots.empty() && m_pDisappearingDots.empty() && m_pWaittingDots.empty(); }

    /// Debugging aids: they log the parked cells, and the type of each cell's sprite.
    void printWaittingDots() const;
    void printDotSprite() const;

private:
    CellSprites m_pDotSprites;
    CellSprites m_pMovingDots;
    CellSprites m_pDisappearingDots;
    CellSprites m_pWaittingDots;
};
