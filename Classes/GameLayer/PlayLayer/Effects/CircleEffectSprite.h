/// The blast of a bomb, which reaches the cells whose centres its picture has grown over.
#pragma once

#include <functional>

#include "engine/sprites/Sprite.h"

class BoardGeometry;

class CircleEffectSprite final : public engine::Sprite {
public:
    /// It starts on the cell.
    CircleEffectSprite(std::string_view frameName, const BoardGeometry& geometry, int index);

    /// Grows from the scale that it has. On each frame `reach` hears of every cell that the blast covers.
    void begin(std::function<void(int cell)> reach);

    /// The bomb's cell, at the centre of the blast.
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

private:
    void update(float dt);

    const BoardGeometry& m_geometry;
    int m_index;
    std::function<void(int)> m_reach;
    float m_elapsed = 0;
};
