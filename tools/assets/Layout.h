/// The screens that art is made for, each with its folder among the built assets.
#pragma once

#include <array>

namespace art {

struct Layout {
    const char* folder;
    int width;
    int height;
    float contentScale;
    /// The taller layouts borrow everything from their siblings but what fills the window.
    bool borrows = false;

    bool isTablet() const { return width * 4 == height * 3; }
};

inline constexpr std::array kLayouts{
    Layout{"480x800", 480, 800, 1},      Layout{"480x854", 480, 854, 1, true},
    Layout{"768x1280", 768, 1280, 1.6f}, Layout{"768x1366", 768, 1366, 1.6f, true},
    Layout{"768x1024", 768, 1024, 1},
};

/// For what is the same on every screen, and lies at the root of the assets.
inline constexpr Layout kEveryLayout{".", 768, 1280, 1.6f};

}  // namespace art
