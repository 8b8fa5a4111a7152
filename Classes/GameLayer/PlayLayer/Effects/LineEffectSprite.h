/// The beam of a striped dot: it grows from its cell to both ends of a row or a column, and fades.
#pragma once

#include <functional>

#include "Model/GameData/Board/Cell.h"
#include "engine/sprites/NineSliceSprite.h"

class BoardGeometry;

class LineEffectSprite final : public engine::NineSliceSprite {
public:
    struct Line {
        int index;      ///< The cell that fires.
        int desIndex1;  ///< The line's leftmost or topmost real cell.
        int desIndex2;  ///< Its rightmost or bottommost.
        DotExtType extType;
    };

    LineEffectSprite(const BoardGeometry& geometry, const Line& line);

    /// Grows from where it stands. On each frame `reach`, if given, hears of every cell that the beam has come to.
    void begin(std::function<void(int cell)> reach = {});

    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    int getDesIndex1() const { return m_desIndex1; }
    void setDesIndex1(int desIndex1) { m_desIndex1 = desIndex1; }
    int getDesIndex2() const { return m_desIndex2; }
    void setDesIndex2(int desIndex2) { m_desIndex2 = desIndex2; }
    /// Whether the beam reports the cells that it reaches, or only decorates.
    bool getDisactive() const { return m_disactive; }
    void setDisactive(bool disactive) { m_disactive = disactive; }
    /// A row's stripe makes a beam across; any other, one up and down.
    DotExtType getExtType() const { return m_extType; }
    void setExtType(DotExtType type) { m_extType = type; }

private:
    bool isRow() const { return m_extType == kDotExtRow; }
    void update(float dt);
    void growTo(float progress);
    /// `step` leads from a cell to the next one on that side.
    void reportCells(int step) const;
    int stride() const;
    engine::Point direction() const;

    const BoardGeometry& m_geometry;
    int m_index;
    int m_desIndex1;
    int m_desIndex2;
    DotExtType m_extType;
    bool m_disactive = false;
    float m_capLength;
    std::function<void(int)> m_reach;
    engine::Point m_source;
    float m_elapsed = 0;
};
