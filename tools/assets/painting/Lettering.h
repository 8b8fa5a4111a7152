/// Words as outlines, so that they can be measured, edged and drawn like any other shape.
#pragma once

#include <string>

#include "tools/assets/reading/Xml.h"

namespace art {

class Lettering {
public:
    /// Sets the text in the style that the element's attributes give. Throws when it cannot be made to fit its
    /// `width`, or when the fonts lack a character.
    Lettering(Element style, const std::string& text);

    /// How far the pen moves over the longest line.
    double getAdvance() const { return m_advance; }
    /// With the edge and the drop.
    double getWidth() const;
    double getHeight() const;
    /// Adds the shapes to a drawing, with the middle of the capitals at y 0, and x 0 as the style's `align` says.
    void drawInto(Element drawing) const;

private:
    Element m_style;
    std::string m_outline;
    double m_size;
    double m_advance = 0;
    int m_lines = 1;
    bool m_chinese = false;
};

}  // namespace art
