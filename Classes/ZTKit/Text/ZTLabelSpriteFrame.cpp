#include "ZTKit/Text/ZTLabelSpriteFrame.h"

#include <algorithm>
#include <optional>

#include "engine/core/Text.h"
#include "engine/sprites/SpriteFrameCache.h"

using namespace engine;

namespace zentar {
namespace {

struct Line {
    float x = 0;
    float width = 0;
    float height = 0;
    float widestGlyph = 0;
    int glyphs = 0;
};

}  // namespace

ZTLabelSpriteFrame::ZTLabelSpriteFrame(std::string_view text, std::string_view prefix, std::string_view suffix)
    : m_text(text), m_glyphs(addChild(Node::create())), m_framePrefix(std::string(prefix).append(suffix)) {
    setAnchorPoint(kAnchorCentre);
    // The label's own look always reaches its glyphs; its cascade switches are about its parent's.
    for (Node* node : {static_cast<Node*>(this), m_glyphs}) {
        node->Node::setCascadeColorEnabled(true);
        node->Node::setCascadeOpacityEnabled(true);
    }
    ZTLabelSpriteFrame::updateFontChars();
}

// The glyph container carries the parent's look, where the parent does not already hand it down itself.
void ZTLabelSpriteFrame::setColor(Color color) {
    Node::setColor(color);
    const Node* parent = getParent();
    const bool combines = m_cascadeColor && parent && !parent->Node::isCascadeColorEnabled();
    m_glyphs->setColor(combines ? parent->getDisplayedColor() : kWhite);
    updateFontChars();
}

void ZTLabelSpriteFrame::setOpacity(std::uint8_t opacity) {
    Node::setOpacity(opacity);
    const Node* parent = getParent();
    const bool combines = m_cascadeOpacity && parent && !parent->Node::isCascadeOpacityEnabled();
    m_glyphs->setOpacity(combines ? parent->getDisplayedOpacity() : kOpaque);
    updateFontChars();
}

void ZTLabelSpriteFrame::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    updateFontChars();
}

void ZTLabelSpriteFrame::setCharacterOffset(Point offset) {
    if (std::exchange(m_offset, offset) != offset) updateFontChars();
}

void ZTLabelSpriteFrame::setIgnoreSpaceCharacter(bool ignore) {
    if (std::exchange(m_ignoresSpaces, ignore) != ignore) updateFontChars();
}

Sprite* ZTLabelSpriteFrame::showGlyph(int index, char32_t character) {
    SpriteFrame* frame = shared<SpriteFrameCache>().find(m_framePrefix + encodeUtf8({&character, 1}) + ".png");
    if (!frame || character == U' ') return nullptr;
    Sprite* glyph = getGlyph(index);
    if (!glyph) glyph = m_glyphs->addChild(Sprite::create(), 0, index);
    glyph->setFrame(frame);
    glyph->setVisible(true);
    return glyph;
}

void ZTLabelSpriteFrame::hideGlyphs() {
    for (Node* glyph : m_glyphs->getChildren()) glyph->setVisible(false);
    m_glyphs->setPosition({});
}

void ZTLabelSpriteFrame::updateFontChars() {
    hideGlyphs();
    Line line;
    Size size;
    std::optional<float> y;
    std::optional<float> firstLineHeight;
    int index = 0;
    for (const char32_t character : decodeUtf8(m_text)) {
        if (character == U'\n') {
            if (!firstLineHeight) size.height = *(firstLineHeight = line.height);
            size = {std::max(size.width, line.width), size.height + line.height + m_offset.y};
            if (y) *y -= line.height + m_offset.y;
            line = {};
        } else if (Sprite* glyph = showGlyph(index, character)) {
            const Size glyphSize = glyph->getContentSize();
            if (!y) y = glyphSize.height / 2;
            glyph->setAnchorPoint(kAnchorLeft);
            glyph->setPosition({line.x, *y});
            line.widestGlyph = std::max(line.widestGlyph, glyphSize.width);
            line.height = std::max(line.height, glyphSize.height);
            line.width += glyphSize.width + (line.glyphs++ > 0 ? m_offset.x : 0);
            line.x += glyphSize.width + m_offset.x;
        } else if (!m_ignoresSpaces) {
            line.x += line.widestGlyph;
            line.width += line.widestGlyph + m_offset.x;
        }
        ++index;
    }
    if (!firstLineHeight) size.height = *(firstLineHeight = line.height);
    Node::setContentSize({std::max(size.width, line.width), size.height});
    m_glyphs->setPosition({0, size.height - *firstLineHeight});
}

}  // namespace zentar
