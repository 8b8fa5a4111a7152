/// The houses, trees and curiosities along the map, which slide in and out as it scrolls.
#pragma once

#include <vector>

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class Magnifier;
class MoveByYSprite;

/// A scroll position is the height of the map at the window's bottom edge.
class MapDecorations {
public:
    /// Adds them to the strip, at rest.
    explicit MapDecorations(engine::Node& strip);

    /// Slides each to its place for the scroll position.
    void movingSpriteComeIn(float scrollY);
    /// Puts each there at once.
    void setMovingSpritePos(float scrollY);

private:
    void createMovingSprites(engine::Node& strip);
    void addScaleEffectForGlass(engine::Node& strip, engine::Sprite* glass);

    std::vector<MoveByYSprite*> m_sprites;
    Magnifier* m_pGlassClipper = nullptr;
};
