/*
 * Sets colour and opacity through the node's setters and fills the content rectangle with the
 * displayed values, read afresh at each draw.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/graphics/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color, std::uint8_t opacity) {
    setColor(color);
    setOpacity(opacity);
}

ColorLayer* ColorLayer::create(Color color, std::uint8_t opacity, Size size) {
    ColorLayer* layer = create(color, opacity);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& world) {
    renderer.fillRect({{}, getContentSize()}, world, getDisplayedColor(), getDisplayedOpacity());
}

}  // namespace engine
