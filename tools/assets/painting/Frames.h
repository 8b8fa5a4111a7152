/// Paints the pictures that go into a sheet or a font.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"
#include "tools/assets/reading/Xml.h"

namespace art {

struct Frame {
    std::string name;
    engine::Image image;
    /// How far the image reaches beyond each side of the frame, as a glyph's edge reaches over its neighbour.
    int overhang = 0;
};

/// The frames of every `frame`, `caption` and `glyphs` in the sheet, named with the prefix and ".png".
std::vector<Frame> paintFrames(Element sheet, const std::string& prefix, double scale);
/// One frame for each character, named by it. All are of one height.
std::vector<Frame> paintGlyphs(Element style, const std::string& characters, double scale, bool evenDigits);
/// What a picture of `w` by `h` shows of its drawing.
engine::Rect viewOf(Element picture);
std::string localisedName(const std::string& name, const std::string& language);

}  // namespace art
