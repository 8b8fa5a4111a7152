/*
 * Paints the elements of a sheet into named images. Letters go through Lettering, which makes them
 * shapes, and then through Drawing, which makes them pixels; drawn frames go to Drawing directly.
 * Views are centred on the drawing's origin unless a picture asks for its corner.
 */
#include "tools/assets/painting/Frames.h"

#include <cmath>

#include "engine/core/Text.h"
#include "tools/assets/ArtError.h"
#include "tools/assets/painting/Drawing.h"
#include "tools/assets/painting/Lettering.h"

using namespace engine;

namespace art {
namespace {

constexpr const char* kNumberCharacters = "0123456789/:x+-,.%$";

Drawing drawingOf(const Lettering& lettering) {
    pugi::xml_document shapes;
    lettering.drawInto(shapes);
    return Drawing(shapes);
}

Image paintCaption(Element caption, const std::string& language, double scale) {
    const Lettering lettering(caption, Drawing::wordsIn(caption, language));
    Rect view = Rect::around({}, Size{lettering.getWidth(), lettering.getHeight()});
    const std::string align = textOf(caption, "align");
    // Left-aligned text starts at x = 0 and right-aligned text ends there, so the view has to
    // follow it. With an advance of 100 it moves by 50 to the right or to the left, and centred
    // text leaves it in place.
    view.origin.x += static_cast<float>(lettering.getAdvance() / 2) * ((align == "left") - (align == "right"));
    return drawingOf(lettering).paint(view, scale);
}

void addFrames(Element source, double scale, std::vector<Frame>& frames) {
    if (is(source, "glyphs") || is(source, "numbers")) {
        // "chars" replaces the default set, while "also" adds to whichever set is used.
        const std::string characters = textOf(source, "chars", kNumberCharacters) + textOf(source, "also");
        for (Frame& glyph : paintGlyphs(source, characters, scale, true)) frames.push_back(std::move(glyph));
        return;
    }
    // Other elements are passed over without a fault.
    if (!is(source, "frame") && !is(source, "caption")) return;
    // A translated "play" gives play_en and play_cn; an untranslated one gives just play.
    for (const std::string& language : Drawing::languagesOf(source))
        frames.push_back({localisedName(textOf(source, "name"), language),
                          is(source, "caption") ? paintCaption(source, language, scale)
                                                : Drawing(source, language).paint(viewOf(source), scale)});
}

}  // namespace

std::vector<Frame> paintFrames(Element sheet, const std::string& prefix, double scale) {
    // The sheet itself comes first, so an element that is a single frame or glyph set can be
    // passed as its own sheet.
    std::vector<Element> sources{sheet};
    sources.insert(sources.end(), sheet.begin(), sheet.end());
    std::vector<Frame> all;
    for (const Element source : sources) {
        std::vector<Frame> frames;
        try {
            // A zoom gives more pixels to the same view: at a scale of 1.6, a zoom of 2 paints 3.2
            // pixels per unit.
            addFrames(source, scale * numberOf(source, "zoom", 1), frames);
        } catch (const ArtError& error) {
            throw ArtError(textOf(source, "name") + ": " + error.what());
        }
        for (Frame& frame : frames) {
            // A source's own prefix takes the place of the sheet's.
            frame.name = textOf(source, "prefix", prefix.c_str()) + frame.name + ".png";
            all.push_back(std::move(frame));
        }
    }
    return all;
}

std::vector<Frame> paintGlyphs(Element style, const std::string& characters, double scale, bool evenDigits) {
    constexpr double kSwash = 0.08;
    const double edgeWidth = numberOf(style, "edgeWidth");
    // Room on each side for the edge and for strokes that reach past the advance. With size 50,
    // edge 2 and scale 1.6 it is (2 + 4) * 1.6 = 9.6, so 10 pixels.
    const int overhang = static_cast<int>(std::ceil((edgeWidth + kSwash * numberOf(style, "size")) * scale));
    const Lettering zero(style, "0");
    std::vector<Frame> glyphs;
    for (const char32_t character : decodeUtf8(characters)) {
        const std::string text = encodeUtf8({&character, 1});
        const Lettering lettering(style, text);
        // Digits of one width keep a running number still; the slim 1 would stand apart in a whole one.
        const bool even = evenDigits && character >= '0' && character <= '9' && character != '1';
        const double advance = (even ? zero : lettering).getAdvance() + edgeWidth + numberOf(style, "spacing");
        const int width = static_cast<int>(std::lround(advance * scale)) + 2 * overhang;
        // The height comes from the zero and not from the character, which keeps it the same
        // throughout.
        const int height = static_cast<int>(std::lround(zero.getHeight() * scale)) + 2 * overhang;
        // Worked back from the whole pixels, so the scale stays exact. At 1.6, an advance of 30
        // and an overhang of 10 make 48 + 20 = 68 pixels, and the view is 42.5 wide.
        const Rect view = Rect::around({}, Size{width / scale, height / scale});
        glyphs.push_back({text, drawingOf(lettering).paint(view, width, height), overhang});
    }
    return glyphs;
}

Rect viewOf(Element picture) {
    const Size size{numberOf(picture, "w"), numberOf(picture, "h")};
    return textOf(picture, "origin") == "corner" ? Rect{{}, size} : Rect::around({}, size);
}

std::string localisedName(const std::string& name, const std::string& language) {
    return language.empty() ? name : name + "_" + language;
}

}  // namespace art
