/// A beam that runs one way only, with a corner piece at its head.
#pragma once

#include <functional>

#include "engine/sprites/Sprite.h"

class BoardGeometry;

enum class LineType { Left = 1, Right, Up, Down };

class LineEffectSprite2 final : public engine::Sprite {
public:
    /// It starts on the cell `index` and will run to `desIndex`.
    LineEffectSprite2(std::string_view frameName, const BoardGeometry& geometry, int index, int desIndex,
                      LineType type);

    /// Puts the head beside the beam, in the beam's parent and colour.
    void addConerSprite();
    engine::Sprite* getCornerSprite() const { return m_cornerSprite; }
    void setCornerSprite(engine::Sprite* cornerSprite) { m_cornerSprite = cornerSprite; }
    int getDesIndex() const { return m_desIndex; }
    void setDesIndex(int desIndex) { m_desIndex = desIndex; }
    LineType getLineType() const { return m_lineType; }
    void setLineType(LineType lineType) { m_lineType = lineType; }
    /// On each frame `reach`, if given, hears of every cell that the beam has come to.
    void begin(std::function<void(int cell)> reach = {});

private:
    void update(float dt);
    void setLength(float length);
    void refreshCornerSpritePos();

    const BoardGeometry& m_geometry;
    int m_index;
    int m_desIndex;
    LineType m_lineType;
    std::function<void(int)> m_reach;
    engine::RefPtr<engine::Sprite> m_cornerSprite;
    float m_length = 0;
    float m_elapsed = 0;
};
