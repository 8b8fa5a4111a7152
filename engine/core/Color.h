/// A colour as three bytes; opacity travels beside it.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr std::uint8_t kOpaque = 255;

/// The product of two channels, with 255 standing for one.
constexpr std::uint8_t modulate(std::uint8_t first, std::uint8_t second) {
    return static_cast<std::uint8_t>((first * second + 127) / 255);
}

constexpr Color modulate(Color first, Color second) {
    return {modulate(first.r, second.r), modulate(first.g, second.g), modulate(first.b, second.b)};
}

}  // namespace engine
