/*
 * Breaks text into lines and draws each as a textured quad. Any change of text, font size or
 * dimensions runs `layOut`, which measures, wraps, cuts to the height and sets the content size,
 * but renders nothing. `draw` makes the textures when they are first needed and again when the
 * pixel size changes. Widths come from `SystemFont` as multiples of the font size and are scaled
 * here to points.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/graphics/Renderer.h"
#include "engine/text/SystemFont.h"

namespace engine {
namespace {

// From this character up, a line may break on either side without a space.
constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kNeverFirstOnLine = U"，。！？、；：）";
constexpr char32_t kEllipsis = U'…';
/// Lines as high as the box to a thousandth of a line still fit.
constexpr float kLineRoomTolerance = 1e-3f;
// Half of the maximum, so that `room + 1` in `layOut` can't wrap round to 0.
constexpr std::size_t kBoundlessRoom = std::numeric_limits<std::size_t>::max() / 2;

/// English breaks after a space; Chinese anywhere but before a closing mark.
bool mayBreakBefore(std::u32string_view text, std::size_t i) {
    // Must come first: a mark such as "。" also lies above `kFirstIdeograph` and would pass the
    // test below. `i` must be at least 1, since the character before it is read.
    if (kNeverFirstOnLine.find(text[i]) != std::u32string_view::npos) return false;
    return text[i - 1] == U' ' || text[i - 1] >= kFirstIdeograph || text[i] >= kFirstIdeograph;
}

/// How many characters go on the first line; at least one. The width is a multiple of the font size.
std::size_t firstLineLength(std::u32string_view text, float width) {
    std::size_t lastBreak = 0;
    float used = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBefore(text, i)) lastBreak = i;
        used += shared<SystemFont>().measure(text.substr(i, 1));
        // With characters 0.5 wide and a width of 2, "ab cde" overflows at "d" and returns 3, the
        // break noted before "c". A word with no break is cut where it overflows. A space never
        // forces a break, so spaces may hang over the edge, and `i > 0` makes sure that the caller
        // moves forward.
        if (used > width && i > 0 && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

Label::Label(std::string_view text, std::string_view fontName, float fontSize) : m_text(text), m_fontSize(fontSize) {
    if (fontName != kSystemFontName) logMissingAsset(fontName);
    setAnchorPoint(kAnchorCentre);
    layOut();
}

void Label::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

void Label::setFontSize(float size) {
    m_fontSize = size;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    layOut();
}

void Label::setAlignment(TextAlignment horizontal, VerticalAlignment vertical) {
    // Needs no new layout, as `draw` reads the alignment each time.
    m_horizontal = horizontal;
    m_vertical = vertical;
}

void Label::layOut() {
    m_lines.clear();
    // `draw` never uses a pixel size below 1, so 0 forces it to render the new lines.
    m_renderedPixelSize = 0;
    const std::u32string characters = decodeUtf8(m_text);
    // One line more than there is room for tells that the text is cut.
    const std::size_t room = lineRoom();
    // A line break at the very end adds no line, but "a\n\nb" gives three, the middle one empty.
    // With room for 2 lines, the loop stops at a third, which is then dropped and the second gets
    // the ellipsis.
    for (std::size_t start = 0; start < characters.size() && m_lines.size() <= room;) {
        const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
        addParagraph(std::u32string_view(characters).substr(start, end - start), room + 1);
        start = end + 1;
    }
    m_isCut = m_lines.size() > room;
    if (m_isCut) {
        m_lines.resize(room);
        if (!m_lines.empty()) endWithEllipsis(m_lines.back());
    }

    float widest = 0;
    for (const Line& line : m_lines) widest = std::max(widest, line.width);
    const float height = static_cast<float>(m_lines.size()) * SystemFont::kLineHeight * m_fontSize;
    Node::setContentSize(
        {m_dimensions.width > 0 ? m_dimensions.width : widest, m_dimensions.height > 0 ? m_dimensions.height : height});
}

void Label::addParagraph(std::u32string_view paragraph, std::size_t mostLines) {
    // The body runs at least once, so that an empty paragraph still takes up a line.
    do {
        const std::size_t length =
            m_dimensions.width > 0 ? firstLineLength(paragraph, m_dimensions.width / m_fontSize) : paragraph.size();
        // Spaces are trimmed below only where the line wraps. The last line keeps them, so a space
        // typed at the end widens the label.
        std::u32string_view line = paragraph.substr(0, length);
        paragraph.remove_prefix(length);
        while (!paragraph.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        m_lines.push_back({std::u32string(line), shared<SystemFont>().measure(line) * m_fontSize, nullptr});
    } while (!paragraph.empty() && m_lines.size() < mostLines);
}

std::size_t Label::lineRoom() const {
    if (m_dimensions.height <= 0) return kBoundlessRoom;
    // At font size 20 a line is 25 high: a height of 50 has room for 2 lines, and so does one of
    // 74.
    return static_cast<std::size_t>(
        std::floor(m_dimensions.height / (SystemFont::kLineHeight * m_fontSize) + kLineRoomTolerance));
}

void Label::endWithEllipsis(Line& line) const {
    auto& font = shared<SystemFont>();
    const auto fits = [&](std::u32string_view text) {
        return m_dimensions.width <= 0 || font.measure(text) * m_fontSize <= m_dimensions.width;
    };
    // Characters go from the end until the ellipsis fits and does not follow a space. If even the
    // ellipsis alone is too wide, it stays.
    std::u32string text = line.characters;
    while (!text.empty() && (text.back() == U' ' || !fits(text + kEllipsis))) text.pop_back();
    text += kEllipsis;
    line = {text, font.measure(text) * m_fontSize, nullptr};
}

void Label::draw(Renderer& renderer, const Transform& world) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(m_fontSize * renderer.getPixelsPerPoint())));
    // The size is shared by all lines, so they are rendered together or not at all.
    if (std::exchange(m_renderedPixelSize, pixelSize) != pixelSize) {
        for (Line& line : m_lines)
            line.texture = Texture::create(shared<SystemFont>().render(line.characters, pixelSize));
    }

    const Size box = getContentSize();
    const float lineHeight = SystemFont::kLineHeight * m_fontSize;
    // Undoes the rounding to whole pixels, so that the text keeps its size in points.
    const float pointsPerPixel = m_fontSize / static_cast<float>(pixelSize);
    // The y axis points up. Two lines of 25 in a box 100 high start at 100 for Top, 75 for Centre
    // and 50 for Bottom.
    float top = box.height - (box.height - lineHeight * static_cast<float>(m_lines.size())) * leadingShare(m_vertical);
    for (const Line& line : m_lines) {
        const Size size = Size{line.texture->getPixelWidth(), line.texture->getPixelHeight()} * pointsPerPixel;
        // Aligns by the measured width, because the texture is rounded up and slightly wider.
        const Point corner{(box.width - line.width) * leadingShare(m_horizontal), top - size.height};
        const Pixel tint = premultiplied(getDisplayedColor(), getDisplayedOpacity());
        renderer.drawQuad(*line.texture, {.rect = {corner, size}, .tint = tint}, world);
        top -= lineHeight;
    }
}

}  // namespace engine
