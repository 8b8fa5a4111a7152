/// The beam of a striped dot: it grows from its cell to both ends of a row or a column, and fades.
#pragma once

#include <functional>

#include "engine/sprites/NineSliceSprite.h"

class BoardGeometry;

class LineEffectSprite final : public engine::NineSliceSprite {
public:
    struct Line {
        int index;      ///< The cell that fires.
        int desIndex1;  ///< The line's leftmost or topmost real cell.
        int desIndex2;  ///< Its rightmost or bottommost.
        bool isRow;
    };

    LineEffectSprite(const BoardGeometry& geometry, const Line& line);

    /// Grows from where it stands. On each frame `reach`, if given, hears of every cell that the beam has come to.
    void begin(std::function<void(int cell)> reach = {});

private:
    void update(float dt);
    void growTo(float progress);
    /// `step` leads from a cell to the next one on that side.
    void reportCells(int step) const;
    int stride() const;
    engine::Point direction() const;

    const BoardGeometry& m_geometry;
    Line m_line;
    float m_capLength;
    std::function<void(int)> m_reach;
    engine::Point m_source;
    float m_elapsed = 0;
};
