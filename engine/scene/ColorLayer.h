/// A layer filled with one colour.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// Keeps no colour or size of its own: both go through inherited setters, and creating it without a
// size leaves the content size as inherited.
class ColorLayer : public Layer {
public:
    ColorLayer(Color color, std::uint8_t opacity);
    static ColorLayer* create(Color color, std::uint8_t opacity = kOpaque) { return make<ColorLayer>(color, opacity); }
    static ColorLayer* create(Color color, std::uint8_t opacity, Size size);

protected:
    void draw(Renderer& renderer, const Transform& world) override;
};

}  // namespace engine
