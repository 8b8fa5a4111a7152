/*
 * Turns a text into one sprite per letter in three passes: wrapping inserts line feeds, placeLine
 * sets each line from the left, and updateLabel then shifts the lines by the alignment. Setters
 * that change the layout store their value and run updateLabel, which does nothing until a font is
 * loaded. Measuring is done in the font's pixels, divided by the texture's density only where it
 * reaches the nodes. Sprites are found by their letter's index in the wrapped text and used again.
 */
#include "engine_extension/Labels/ZTLabelBMFont.h"

#include <algorithm>

#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {

constexpr std::u32string_view kSpaces = U" \t\u3000";

// The pieces are views into the text, which must outlive them and whose start gives updateLabel
// its tags. A line feed at the end opens no further line, and an empty text gives none.
std::vector<std::u32string_view> splitLines(std::u32string_view text) {
    std::vector<std::u32string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find(U'\n')));
        text.remove_prefix(std::min(text.size(), lines.back().size() + 1));
    }
    return lines;
}

}  // namespace

ZTLabelBMFont::ZTLabelBMFont() : m_letters(addChild(Node::create())) {
    setAnchorPoint(kAnchorCentre);
    for (Node* node : {static_cast<Node*>(this), m_letters}) {
        node->setCascadeColorEnabled(true);
        node->setCascadeOpacityEnabled(true);
    }
}

bool ZTLabelBMFont::initWithString(std::string_view text, std::string_view fntFile, float width,
                                   TextAlignment alignment, Point imageOffset) {
    // The font is stored only on success, so a failed start may be tried again.
    if (!check(!m_font, "re-init is no longer supported")) return false;
    if (!loadFont(fntFile)) {
        logWarning("ZTLabelBMFont: Impossible to create font. Please check file: '%s'", std::string(fntFile).c_str());
        return false;
    }
    m_width = width;
    m_alignment = alignment;
    m_imageOffset = imageOffset;
    m_breaksAnywhere = zentar::ZTLanguageHelper::isChinese();
    setString(text);
    return true;
}

bool ZTLabelBMFont::loadFont(std::string_view fntFile) {
    BitmapFont* font = BitmapFont::load(fntFile);
    Texture* texture = font ? shared<TextureCache>().get(font->getAtlasPath()) : nullptr;
    if (!texture) return false;
    // Nothing is assigned before both font and atlas are there, so a failed change of font keeps
    // the old pair together.
    m_font = font;
    m_texture = texture;
    m_fntFile = fntFile;
    return true;
}

void ZTLabelBMFont::setString(std::string_view text) {
    m_text = text;
    updateLabel();
}

void ZTLabelBMFont::setAlignment(TextAlignment alignment) {
    m_alignment = alignment;
    updateLabel();
}

void ZTLabelBMFont::setWidth(float width) {
    m_width = width;
    updateLabel();
}

void ZTLabelBMFont::setLineBreakWithoutSpace(bool breakAnywhere) {
    m_breaksAnywhere = breakAnywhere;
    updateLabel();
}

void ZTLabelBMFont::setLineKerning(float kerning) {
    m_lineKerning = kerning;
    updateLabel();
}

void ZTLabelBMFont::setFntFile(std::string_view fntFile) {
    if (fntFile.empty() || fntFile == m_fntFile) return;
    if (check(loadFont(fntFile), "ZTLabelBMFont: Impossible to create font. Please check file")) updateLabel();
}

void ZTLabelBMFont::setScale(float x, float y) {
    // The room for wrapping is divided by the horizontal scale, so a new scale can move the line
    // breaks.
    Node::setScale(x, y);
    updateLabel();
}

/// In pixels, of the line's last letter.
float ZTLabelBMFont::rightEdge(std::u32string_view line, char32_t previous) const {
    float x = 0;
    float edge = 0;
    for (const char32_t character : line) {
        const BitmapFont::Glyph* glyph = m_font->findGlyph(character);
        if (!glyph) continue;
        x += m_font->getKerning(std::exchange(previous, character), character);
        edge = x + glyph->offset.x + glyph->rect.size.width;
        x += glyph->advance;
    }
    return edge;
}

std::u32string ZTLabelBMFont::wrapped(std::u32string_view text) const {
    // Width 100 at two pixels per point and scale 0.5 leaves 400 font pixels.
    const float room = m_width * m_texture->getPixelsPerPoint() / getScaleX();
    std::u32string result;
    std::size_t lineStart = 0;
    for (const char32_t character : text) {
        result += character;
        if (character == U'\n') lineStart = result.size();
        const std::u32string_view line = std::u32string_view(result).substr(lineStart);
        // A space does not set off a break, so it may run past the edge; a lone letter stays
        // however wide.
        if (line.size() < 2 || kSpaces.find(character) != kSpaces.npos || rightEdge(line) <= room) continue;

        // What moves to the next line is this letter, or its whole word; a word that began the line stays.
        const std::size_t moving = m_breaksAnywhere ? line.size() - 1 : line.find_last_of(kSpaces) + 1;
        // When words are kept whole and the d of "ab  cd" no longer fits, 4 characters precede the
        // moving word and 2 stay, so the spaces between become one line feed. Without a space both
        // counts are 0 and the long word runs on.
        const std::size_t staying = line.substr(0, moving).find_last_not_of(kSpaces) + 1;
        if (staying == 0) continue;
        result.replace(lineStart + staying, moving - staying, U"\n");
        lineStart += staying + 1;
    }
    return result;
}

void ZTLabelBMFont::updateLabel() {
    if (!m_font) return;
    // Hides what a longer text has left; placeLine shows again the sprites it needs.
    for (Node* letter : getLetters()) letter->setVisible(false);
    const std::u32string text = m_width > 0 ? wrapped(decodeUtf8(m_text)) : decodeUtf8(m_text);
    const auto lines = splitLines(text);
    const auto tagOf = [&text](std::u32string_view line) { return static_cast<int>(line.data() - text.data()); };

    const float lineHeight = m_font->getLineHeight();
    Size size{0, lineHeight * static_cast<float>(lines.size())};
    Point pen{0, size.height - lineHeight};
    float overhang = 0;
    // A line feed moves the pen only: the first letter of a line is kerned against the last one of the line before.
    char32_t previous = 0;
    std::vector<char32_t> previousOfLine;
    for (const auto line : lines) {
        previousOfLine.push_back(previous);
        size.width = std::max(size.width, placeLine(line, tagOf(line), pen, overhang, previous));
        pen.y -= lineHeight - m_lineKerning;
    }
    // Only what the text's very last letter juts out is added, to whichever line is the longest.
    size.width += overhang;

    const float density = m_texture->getPixelsPerPoint();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string_view line = lines[i];
        // The right edge is measured with the kerning across the line feed, since placeLine placed
        // the line with it. At a share of one half, a line ending at 120 in a label 200 wide moves
        // 40 pixels.
        const Point shift{(size.width - rightEdge(line, previousOfLine[i])) * leadingShare(m_alignment) / density, 0};
        for (Node* letter : getLetters()) {
            const int index = letter->getTag() - tagOf(line);
            if (index >= 0 && index < std::ssize(line)) letter->setPosition(letter->getPosition() + shift);
        }
    }
    m_letters->setContentSize(size / density);
    Node::setContentSize(size / density);
}

float ZTLabelBMFont::placeLine(std::u32string_view line, int firstTag, Point pen, float& overhang, char32_t& previous) {
    const float density = m_texture->getPixelsPerPoint();
    int tag = firstTag - 1;
    for (const char32_t character : line) {
        // Counts characters without a glyph too, so that tags stay equal to indexes in the text,
        // by which the alignment pass finds its letters.
        ++tag;
        const BitmapFont::Glyph* glyph = m_font->findGlyph(character);
        if (!glyph) {
            logWarning("%s : ZTLabelBMFont: Attempted to use character not defined in this bitmap: %d", __func__,
                       static_cast<int>(character));
            continue;
        }
        auto* letter = m_letters->getChildByTag<Sprite>(tag);
        if (!letter) letter = m_letters->addChild(Sprite::create(), tag, tag);
        const Size size = glyph->rect.size;
        letter->setFrame(
            SpriteFrame::create(m_texture, {glyph->rect.origin / density + m_imageOffset, size / density}));
        letter->setVisible(true);

        pen.x += m_font->getKerning(std::exchange(previous, character), character);
        // The offset runs down from the top of the line: with line height 40, offset 5 and glyph
        // height 20 the centre lies 25 above the pen.
        letter->setPosition((pen + Point{glyph->offset.x + size.width / 2,
                                         m_font->getLineHeight() - glyph->offset.y - size.height / 2}) /
                            density);
        pen.x += glyph->advance;
        // Overwritten by each letter, so the last one drawn counts: 20 wide with an advance of 17
        // gives 3.
        overhang = std::max(0.f, size.width - glyph->advance);
    }
    return pen.x;
}
