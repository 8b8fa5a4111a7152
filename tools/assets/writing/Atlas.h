/// Packs pictures into one texture, so that none can bleed into its neighbour.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace art {

struct Atlas {
    engine::Image image;
    /// Where each picture lies, in the order in which they were given.
    std::vector<engine::Rect> places;

    static Atlas pack(const std::vector<engine::Image>& pictures);
};

}  // namespace art
