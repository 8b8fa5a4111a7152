/// A decoration of the map, which slides sideways while its part of the map is in view.
#pragma once

#include "engine/sprites/Sprite.h"

class MoveByYSprite final : public engine::Sprite {
public:
    /// It starts at rest.
    MoveByYSprite(std::string_view file, engine::Point rest, float xInView);
    static MoveByYSprite* create(std::string_view file, engine::Point rest, float xInView) {
        return engine::make<MoveByYSprite>(file, rest, xInView);
    }

    /// Where it stands when the window's bottom edge is at this height of the map.
    float getPosXByMapPosY(float scrollY) const;

private:
    engine::Point m_rest;
    float m_xInView;
    float m_nearDistance;
    float m_farDistance;
};
