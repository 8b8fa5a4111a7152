/// Lengths that follow the window's height instead of a layout.
#pragma once

#include "engine/scene/View.h"

namespace zentar {

/// `length` is what it measures on a window 1024 points high.
inline float byWindowHeight(float length) {
    return engine::winSize().height * length / 1024;
}

}  // namespace zentar
