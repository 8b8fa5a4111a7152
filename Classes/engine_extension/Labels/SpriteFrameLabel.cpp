/*
 * Stacks the lines of a text from the bottom up and sizes the label to fit. Setting a text hides
 * the glyphs, then places each line through placeLine, which reports the room it took.
 */
#include "engine_extension/Labels/SpriteFrameLabel.h"

#include <algorithm>

#include "engine_extension/Utilities/StringUtil.h"

using namespace engine;

SpriteFrameLabel::SpriteFrameLabel(std::string_view text, std::string_view prefix, Texture* texture,
                                   std::string_view suffix)
    : ZTLabelSpriteFrame("", prefix, suffix), m_texture(texture) {
    setString(text);
}

void SpriteFrameLabel::setString(std::string_view text) {
    m_text = text;
    updateFontChars();
}

void SpriteFrameLabel::updateFontChars() {
    hideGlyphs();
    if (m_text.empty()) return;
    const auto lines = split(m_text, "\n");
    // Tags number the bytes of the text without its line feeds: for "ab" above "cde" the count
    // starts at 5, the lower line takes 2 to 4 and the upper one 0 and 1.
    int tag = static_cast<int>(m_text.size() - (lines.size() - 1));
    Size size;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        tag -= static_cast<int>(line->size());
        const Size taken = placeLine(*line, tag, size.height);
        size = {std::max(size.width, taken.width), size.height + taken.height + m_offset.y};
    }
    Node::setContentSize({size.width, size.height - m_offset.y});
}

Size SpriteFrameLabel::placeLine(std::string_view line, int firstTag, float y) {
    float x = 0;
    Size largest;
    int tag = firstTag;
    for (const char character : line) {
        Sprite* glyph = showGlyph(tag++, static_cast<unsigned char>(character));
        if (!glyph) {
            // A character without a glyph leaves a gap as wide as the widest glyph so far, none at
            // the line's start.
            x += largest.width;
            continue;
        }
        const Size size = glyph->getContentSize();
        glyph->setAnchorPoint(kAnchorBottomLeft);
        glyph->setPosition({x, y});
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
        x += size.width + m_offset.x;
    }
    return {largest.width > 0 ? x - m_offset.x : 0, largest.height};
}
