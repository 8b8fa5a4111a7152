/*
 * Ties a rect of a texture to its place within the untrimmed picture and works out the quad for
 * drawing once, at construction.
 */
#include "engine/sprites/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(std::string name, Texture* texture, const Rect& rect, Point offset, Size size)
    : m_name(std::move(name)), m_texture(texture), m_size(size) {
    const Size whole = texture->getContentSize();
    // Texture coordinates are fractions: in a texture 200 points wide, a rect at x = 50 starts at
    // 0.25.
    m_quad = {{offset, rect.size}, Transform::scaling(1 / whole.width, 1 / whole.height).apply(rect)};
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect) {
    return texture ? make<SpriteFrame>("", texture, rect, Point{}, rect.size) : nullptr;
}

SpriteFrame* SpriteFrame::create(Texture* texture, std::string name) {
    if (!texture) return nullptr;
    const Size size = texture->getContentSize();
    return make<SpriteFrame>(std::move(name), texture, Rect{{}, size}, Point{}, size);
}

}  // namespace engine
