/// Lengths that follow the window's height instead of a layout.
#pragma once

#include "engine/scene/View.h"

namespace zentar {

/// The window height on which the lengths given to `byWindowHeight` are measured.
inline constexpr float kMeasuredWindowHeight = 1024;

/// `length` is what it measures on a window `kMeasuredWindowHeight` points high.
inline float byWindowHeight(float length) {
    return engine::winSize().height * length / kMeasuredWindowHeight;
}

}  // namespace zentar
