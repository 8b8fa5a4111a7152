/// The shapes of one picture in one language, ready to be painted at any size.
#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"
#include "tools/assets/reading/Xml.h"

namespace art {

class Drawing {
public:
    /// From the element's children. The language, "en" or "cn", picks the words of its labels.
    explicit Drawing(Element shapes, const std::string& language = "en");

    /// Paints what lies in the view, whose y runs downwards, into so many pixels.
    engine::Image paint(const engine::Rect& view, int width, int height) const;
    engine::Image paint(const engine::Rect& view, double scale) const;

    /// The languages in which the element's picture differs, or just "" when it has no words to translate.
    static std::vector<std::string> languagesOf(Element picture);
    static std::string wordsIn(Element label, const std::string& language);

private:
    std::string m_shapes;
};

}  // namespace art
