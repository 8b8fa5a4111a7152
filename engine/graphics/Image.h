/// Pixels in memory: RGBA with premultiplied alpha, the top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// No picture is wider or higher than this.
inline constexpr int kLargestImageSide = 4096;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int w, int h, Pixel fill = {}) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool isOpaque() const;
    /// Lays another image over this one, with its top-left corner at (left, top).
    void drawOver(const Image& other, int left, int top);

    /// From PNG or JPEG bytes. Nothing when they are damaged, or claim a side longer than `largestSide`.
    static std::optional<Image> decode(std::string_view bytes, int largestSide = kLargestImageSide);
    static std::optional<Image> fromSurface(SDL_Surface* surface);
    /// As JPEG when the path ends in ".jpg", else as PNG.
    bool save(const std::string& path) const;
};

struct ImageHeader {
    int width = 0;
    int height = 0;
};

/// The size that PNG or JPEG bytes claim, without decoding them.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

}  // namespace engine
