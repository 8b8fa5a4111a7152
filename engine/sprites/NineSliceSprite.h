/// A sprite that fills any content size by stretching its centre and keeping its corners.
#pragma once

#include "engine/sprites/Sprite.h"

namespace engine {

class NineSliceSprite : public Sprite {
public:
    /// `centre` is the part that stretches, in points from the picture's bottom left; an empty one is the middle third.
    explicit NineSliceSprite(SpriteFrame* frame, const Rect& centre = {}) : Sprite(frame), m_centre(centre) {}
    static NineSliceSprite* create(SpriteFrame* frame, const Rect& centre = {}) {
        return make<NineSliceSprite>(frame, centre);
    }
    /// A bar: it stretches only in length, and keeps so many points at each end.
    static NineSliceSprite* createBar(std::string_view frameName, float cap);

protected:
    void draw(Renderer& renderer, const Transform& world) override;

private:
    Rect m_centre;
};

}  // namespace engine
