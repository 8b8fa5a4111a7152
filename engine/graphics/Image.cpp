/*
 * Turns PNG and JPEG bytes into premultiplied pixels and back, and lays one image over another.
 * Decoding first reads the claimed size from the header, so an oversized picture is refused before
 * its pixels are unpacked; SDL_image then does the decoding, and the result is converted to RGBA
 * and premultiplied. Saving takes the opposite way, since files hold straight alpha.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/Color.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kJpegQuality = 94;

// The offset must lie within the bytes, or substr throws; the callers check the size first.
std::uint32_t bigEndian(std::string_view bytes, std::size_t offset, std::size_t length) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(offset, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::optional<ImageHeader> header(std::uint32_t width, std::uint32_t height) {
    // Compared while still unsigned, so a side of 0x80000000 is refused rather than turning
    // negative as an int.
    const auto fits = [](std::uint32_t side) { return side > 0 && side <= kLargestImageSide; };
    if (!fits(width) || !fits(height)) return std::nullopt;
    return ImageHeader{static_cast<int>(width), static_cast<int>(height)};
}

/// Walks the segments up to the one that starts the frame.
std::optional<ImageHeader> readJpegHeader(std::string_view bytes) {
    // A segment's length counts its own two bytes but not the marker's: at offset 2 a length of 16
    // leads to 20. The nine bytes cover marker, length, precision, height and width.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const std::uint32_t marker = bigEndian(bytes, at, 2);
        if (marker >> 8 != 0xFF) break;
        // These markers start baseline, extended and progressive frames, in which the height
        // precedes the width.
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return header(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
    return std::nullopt;
}

// Divides the alpha out again, rounding to nearest: 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. Alpha 0 returns early, as it cannot be divided by, and the cap covers a channel larger than
// its alpha.
Pixel straighten(Pixel pixel) {
    if (pixel.a == 0) return {};
    const auto channel = [&](int value) {
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + pixel.a / 2) / pixel.a));
    };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    // The width follows the 8-byte signature and the first chunk's 4-byte length and 4-byte type,
    // hence offset 16.
    if (bytes.starts_with("\x89PNG") && bytes.size() >= 24)
        return header(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
    if (bytes.starts_with("\xFF\xD8")) return readJpegHeader(bytes);
    return std::nullopt;
}

bool Image::isOpaque() const {
    return std::all_of(pixels.begin(), pixels.end(), [](Pixel pixel) { return pixel.a == kOpaque; });
}

void Image::drawOver(const Image& other, int left, int top) {
    // The bounds clip to both images: with top at -3, drawing starts at the other image's row 3,
    // which lands on row 0 here.
    for (int y = std::max(0, -top); y < std::min(other.height, height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(other.width, width - left); ++x) {
            const Pixel over = other.at(x, y);
            Pixel& under = at(left + x, top + y);
            const auto mix = [&](std::uint8_t upper, std::uint8_t lower) {
                return static_cast<std::uint8_t>(upper + modulate(lower, kOpaque - over.a));
            };
            under = {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), mix(over.a, under.a)};
        }
    }
}

std::optional<Image> Image::decode(std::string_view bytes, int largestSide) {
    const auto claimed = readImageHeader(bytes);
    if (!claimed || std::max(claimed->width, claimed->height) > largestSide) return std::nullopt;
    const Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                          SDL_FreeSurface);
    return fromSurface(surface.get());
}

std::optional<Image> Image::fromSurface(SDL_Surface* surface) {
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) return std::nullopt;
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // The pitch is in bytes and may include padding, so rows are found by it and not by the
        // width.
        const auto* row = static_cast<const Pixel*>(rgba->pixels) + y * rgba->pitch / sizeof(Pixel);
        std::transform(row, row + image.width, &image.at(0, y), [](Pixel p) {
            return Pixel{modulate(p.r, p.a), modulate(p.g, p.a), modulate(p.b, p.a), p.a};
        });
    }
    return image;
}

bool Image::save(const std::string& path) const {
    // The surface borrows these pixels without copying them, so they are declared first and
    // outlive it.
    std::vector<Pixel> straight(pixels.size());
    std::transform(pixels.begin(), pixels.end(), straight.begin(), straighten);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return false;
    if (path.ends_with(".jpg")) return IMG_SaveJPG(surface.get(), path.c_str(), kJpegQuality) == 0;
    return IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
