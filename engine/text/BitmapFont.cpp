/*
 * Reads a font description line by line into glyph and kerning tables and hands out one shared
 * object for each file. `load` resolves the name, looks in the cache by path and parses on a miss;
 * the cache holds a reference that keeps the font alive. The lookups afterwards only read the
 * tables.
 */
#include "engine/text/BitmapFont.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/FileSystem.h"

namespace engine {
namespace {

struct LoadedFonts {
    std::map<std::string, RefPtr<BitmapFont>> byPath;
};

/// What follows " key=" in the line.
std::string_view field(std::string_view line, std::string_view key) {
    // The leading space keeps a key from matching the tail of a longer one. The view returned runs
    // on to the end of the line, past the value.
    const std::string marker = " " + std::string(key) + "=";
    const std::size_t at = line.find(marker);
    return at == std::string_view::npos ? std::string_view() : line.substr(at + marker.size());
}

std::string_view quoted(std::string_view text) {
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
}

}  // namespace

BitmapFont* BitmapFont::load(std::string_view file) {
    const auto path = shared<FileSystem>().findAsset(file);
    if (!path) return nullptr;
    // Names that resolve to one path share a font. After a failed parse the entry stays null, so
    // the next call reads the file again.
    RefPtr<BitmapFont>& cached = shared<LoadedFonts>().byPath[*path];
    if (cached) return cached;

    auto* font = make<BitmapFont>();
    // A file that can't be read counts as empty text, which `parse` turns down.
    if (font->parse(*path, shared<FileSystem>().readFile(*path).value_or(""))) return cached = font;
    logWarning("damaged font: %s", path->c_str());
    return nullptr;
}

void BitmapFont::purgeCache() {
    // A font that nobody else holds dies here, and raw pointers that `load` gave out for it
    // dangle.
    shared<LoadedFonts>().byPath.clear();
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto glyph = m_glyphs.find(character);
    return glyph == m_glyphs.end() ? nullptr : &glyph->second;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto pair = m_kerning.find({first, second});
    return pair == m_kerning.end() ? 0 : pair->second;
}

bool BitmapFont::parse(const std::string& path, const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const auto number = [&](std::string_view key) { return static_cast<float>(parseDouble(field(line, key))); };
        const auto character = [&](std::string_view key) { return static_cast<char32_t>(parseInt(field(line, key))); };
        // The space after each word matters: "char " does not match a line such as "chars
        // count=95".
        if (line.starts_with("common ")) {
            m_lineHeight = number("lineHeight");
        } else if (line.starts_with("page ") && !quoted(field(line, "file")).empty()) {
            m_atlasPath = besideFile(path, quoted(field(line, "file")));
        } else if (line.starts_with("char ")) {
            m_glyphs[character("id")] = {{number("x"), number("y"), number("width"), number("height")},
                                         {number("xoffset"), number("yoffset")},
                                         number("xadvance")};
        } else if (line.starts_with("kerning ")) {
            m_kerning[{character("first"), character("second")}] = number("amount");
        }
    }
    // Kerning may be absent; a line height, an atlas and at least one glyph may not.
    return m_lineHeight > 0 && !m_atlasPath.empty() && !m_glyphs.empty();
}

}  // namespace engine
