/// The colour of each of the six dots, and the paler tint that its score and its blast have.
#pragma once

#include <array>
#include <optional>

#include "engine/core/Color.h"

struct DotColors {
    engine::Color full;
    engine::Color tint;
};

inline constexpr std::array<DotColors, 6> kDotColors{{
    {{59, 175, 100}, {157, 215, 178}},   // green
    {{13, 84, 106}, {134, 170, 181}},    // blue
    {{254, 204, 29}, {255, 230, 142}},   // yellow
    {{185, 120, 8}, {220, 188, 132}},    // brown
    {{233, 76, 95}, {244, 166, 175}},    // red
    {{156, 113, 228}, {206, 184, 242}},  // purple
}};

/// By the number of the dot's type; nothing for a type that is not one of the colours 1 to 6.
constexpr std::optional<DotColors> colorsOfDot(int dotType) {
    if (dotType < 1 || dotType > std::ssize(kDotColors)) return std::nullopt;
    return kDotColors[static_cast<std::size_t>(dotType - 1)];
}
