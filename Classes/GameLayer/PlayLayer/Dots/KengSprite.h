/// One cell of a pit, with a rim on the sides where the pit ends, so that neighbouring cells join into one hole.
#pragma once

#include "engine/sprites/Sprite.h"

class KengSprite : public engine::Sprite {
public:
    /// Null when the cell is not a pit.
    static KengSprite* createWithType(int level, int index);
    /// False when the level has no such cell, or the cell is not a pit.
    bool initWithType(int level, int index);

    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    int getIndex() const { return m_index; }
    void setIndex(int index) { m_index = index; }

private:
    int m_level = 0;
    int m_index = -1;
};
