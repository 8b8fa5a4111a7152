/// The ".pvr.ccz" file: a short header, then the pixels compressed and, under a key, enciphered.
#pragma once

#include <array>

#include "engine/graphics/Image.h"

namespace engine {

/// All zero is no key.
using TextureKey = std::array<std::uint32_t, 4>;

struct TextureHeader {
    int width = 0;
    int height = 0;
    /// The pixels held for each pixel of the picture's logical size.
    float density = 1;
    bool opaque = false;
};

inline constexpr std::size_t kTextureHeaderBytes = 20;

std::string encodeTextureFile(const Image& image, float density, const TextureKey& key);
std::optional<TextureHeader> readTextureHeader(std::string_view bytes);
/// Nothing when the file is damaged or the key is wrong.
std::optional<Image> decodeTextureFile(std::string_view bytes, const TextureKey& key);

}  // namespace engine
