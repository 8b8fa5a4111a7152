/*
 * Finds a font file for each character, measures it at one large size and renders lines at the
 * size asked for. Widths are kept by character as multiples of the font size, so they serve every
 * size. `render` places each run of characters by the same `measure` that callers use for layout,
 * which keeps the two in agreement.
 */
#include "engine/text/SystemFont.h"

#include <SDL_ttf.h>

#include <cmath>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

/// Large enough that whole pixels of advance are exact for our purposes.
constexpr int kMeasuringSize = 500;

}  // namespace

/// One font file. One that is missing has no characters and draws nothing.
class SystemFont::Face {
public:
    explicit Face(const char* file) {
        // SDL_ttf counts these calls, so the `TTF_Quit` of one face leaves the library up for the
        // other. The destructor calls it even if the font failed to open.
        TTF_Init();
        m_font = TTF_OpenFont(file, kMeasuringSize);
        if (!m_font) {
            logMissingAsset(file);
            return;
        }
        TTF_SetFontHinting(m_font, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    ~Face() {
        if (m_font) TTF_CloseFont(m_font);
        TTF_Quit();
    }

    bool has(char32_t character) const { return m_font && TTF_GlyphIsProvided32(m_font, character); }

    float advance(char32_t character) {
        int pixels = 0;
        // A draw may have left the font at another size. Without a font the advance stays 0.
        if (setSize(kMeasuringSize)) TTF_GlyphMetrics32(m_font, character, nullptr, nullptr, nullptr, nullptr, &pixels);
        return static_cast<float>(pixels) / kMeasuringSize;
    }

    void draw(std::u32string_view run, int size, Image& line, int left, int baseline) {
        if (!setSize(size)) return;
        SDL_Surface* surface = TTF_RenderUTF8_Blended(m_font, encodeUtf8(run).c_str(), {255, 255, 255, 255});
        // Lifts the surface by the ascent at this size, so that runs from both fonts stand on one
        // baseline.
        if (const auto image = Image::fromSurface(surface))
            line.drawOver(*image, left, baseline - TTF_FontAscent(m_font));
        SDL_FreeSurface(surface);
    }

private:
    bool setSize(int size) {
        if (m_font && size != m_size) TTF_SetFontSize(m_font, m_size = size);
        return m_font != nullptr;
    }

    TTF_Font* m_font = nullptr;
    // The size that the constructor opens the font with, so the first measuring changes nothing.
    int m_size = kMeasuringSize;
};

SystemFont::SystemFont() : m_faces{std::make_unique<Face>(kSystemFontFile), nullptr} {}

// Defined here because `unique_ptr` needs the complete `Face` to destroy it, and the header only
// declares it.
SystemFont::~SystemFont() = default;

SystemFont::Face& SystemFont::faceFor(char32_t character) {
    if (m_faces[0]->has(character)) return *m_faces[0];
    // The second file is opened at the first character that the main font lacks. It also gets
    // characters that neither font has.
    if (!m_faces[1]) m_faces[1] = std::make_unique<Face>(kFallbackFontFile);
    return *m_faces[1];
}

float SystemFont::measure(std::u32string_view line) {
    float width = 0;
    for (const char32_t character : line) {
        // A plain sum of advances without kerning, so the width of a line equals that of its parts
        // added up.
        const auto [known, isNew] = m_advances.try_emplace(character);
        if (isNew) known->second = faceFor(character).advance(character);
        width += known->second;
    }
    return width;
}

Image SystemFont::render(std::u32string_view line, int pixelSize) {
    const auto pixels = [pixelSize](float share) {
        return static_cast<int>(std::ceil(share * static_cast<float>(pixelSize)));
    };
    // The extra column keeps the image from having no width when the line is empty.
    Image image(pixels(measure(line)) + 1, pixels(kLineHeight));
    for (std::size_t start = 0, end = 0; start < line.size(); start = end) {
        Face& face = faceFor(line[start]);
        while (end < line.size() && &faceFor(line[end]) == &face) ++end;
        // The baseline lies one font size below the top: at 20 pixels the image is 25 high, which
        // leaves 5 rows for descenders.
        face.draw(line.substr(start, end - start), pixelSize, image, pixels(measure(line.substr(0, start))), pixelSize);
    }
    return image;
}

}  // namespace engine
