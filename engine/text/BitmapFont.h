/// A ".fnt" description: where each character lies in its atlas picture and how it stands on the line, in pixels.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class BitmapFont final : public Object {
public:
    struct Glyph {
        Rect rect;
        /// From the pen, and down from the top of the line.
        Point offset;
        float advance = 0;
    };

    /// Read once for each file. Null and a log line when it is missing or damaged.
    static BitmapFont* load(std::string_view file);
    static void purgeCache();

    float getLineHeight() const { return m_lineHeight; }
    const std::string& getAtlasPath() const { return m_atlasPath; }
    const Glyph* findGlyph(char32_t character) const;
    float getKerning(char32_t first, char32_t second) const;

private:
    bool parse(const std::string& path, const std::string& text);

    float m_lineHeight = 0;
    std::string m_atlasPath;
    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kerning;
};

}  // namespace engine
