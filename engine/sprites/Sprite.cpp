/*
 * Draws one frame as a textured quad, tinted by the node's displayed colour. Names and files are
 * resolved to a frame through the shared caches, and setFrame ties the content size to that frame.
 * draw adds any mirroring to the transform, then drawPart sets the tint and hands the quad to the
 * renderer.
 */
#include "engine/sprites/Sprite.h"

#include "engine/graphics/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

SpriteFrame* frameFromFile(std::string_view file) {
    return SpriteFrame::create(shared<TextureCache>().get(file), std::string(file));
}

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint(kAnchorCentre);
    setFrame(frame);
}

Sprite* Sprite::createWithFrameName(std::string_view name) {
    return create(shared<SpriteFrameCache>().get(name));
}

Sprite* Sprite::createWithFile(std::string_view file) {
    return create(frameFromFile(file));
}

std::string_view Sprite::getPictureName() const {
    return m_frame ? m_frame->getName() : std::string_view();
}

void Sprite::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    Node::setContentSize(frame ? frame->getSize() : Size{});
}

void Sprite::setFrameName(std::string_view name) {
    setFrame(shared<SpriteFrameCache>().get(name));
}

void Sprite::draw(Renderer& renderer, const Transform& world) {
    if (!m_frame) return;
    if (!m_flipX && !m_flipY) return drawPart(renderer, m_frame->getQuad(), world);
    // Scaling by -1 mirrors about the origin, so the picture is moved back by its size: at width
    // 30, x = 5 lands on 25.
    const Transform mirror = Transform::translation(m_frame->getSize().at({m_flipX, m_flipY})) *
                             Transform::scaling(m_flipX ? -1 : 1, m_flipY ? -1 : 1);
    drawPart(renderer, m_frame->getQuad(), world * mirror);
}

void Sprite::drawPart(Renderer& renderer, Quad quad, const Transform& world) const {
    quad.tint = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    // Premultiplied blending dims what lies below by the source alpha, so zero leaves it whole and
    // adds the colour.
    if (m_additive) quad.tint.a = 0;
    renderer.drawQuad(m_frame->getTexture(), quad, world, m_program);
}

}  // namespace engine
