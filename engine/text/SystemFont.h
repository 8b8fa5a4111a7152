/// Measures and draws text in the system font, falling back to a second for the characters it lacks.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Image.h"

namespace engine {

class SystemFont {
public:
    /// As a multiple of the font size.
    static constexpr float kLineHeight = 1.25f;

    SystemFont();
    ~SystemFont();

    /// The width of one line, as a multiple of the font size.
    float measure(std::u32string_view line);
    /// One line in white, `kLineHeight` times the size high.
    Image render(std::u32string_view line, int pixelSize);

private:
    class Face;

    Face& faceFor(char32_t character);

    std::array<std::unique_ptr<Face>, 2> m_faces;
    std::unordered_map<char32_t, float> m_advances;
};

}  // namespace engine
