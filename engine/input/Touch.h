/// Where a finger is, was a moment ago, and came down, in points of the window.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
    Point location;
    Point previousLocation;
    Point startLocation;

    Point delta() const { return location - previousLocation; }
};

}  // namespace engine
