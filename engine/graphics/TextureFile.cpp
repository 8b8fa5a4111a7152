/*
 * Writes and reads a fixed header followed by zlib-compressed pixels. Encoding compresses, then
 * enciphers; decoding goes the other way, and only when the flag in the header asks for it. Both
 * readers go through the same header check, so sizes are known to be in range before an image is
 * allocated.
 */
#include "engine/graphics/TextureFile.h"

#include <zlib.h>

#include <bit>
#include <cstring>

namespace engine {
namespace {

constexpr std::array<char, 4> kMagic{'L', 'T', 'X', '1'};
constexpr std::uint32_t kOpaqueFlag = 1;
constexpr std::uint32_t kEncipheredFlag = 2;
constexpr float kLeastDensity = 0.05f;
constexpr float kGreatestDensity = 16;

// Copied to and from the file byte for byte, so the order, types and size of the fields are the
// format itself.
struct StoredHeader {
    std::array<char, 4> magic;
    std::int32_t width;
    std::int32_t height;
    float density;
    std::uint32_t flags;
};
static_assert(sizeof(StoredHeader) == kTextureHeaderBytes && std::endian::native == std::endian::little);

std::optional<StoredHeader> readStoredHeader(std::string_view bytes) {
    StoredHeader header{};
    if (bytes.size() < sizeof header) return std::nullopt;
    // The view's bytes need not be aligned for the struct, so they are copied rather than cast.
    std::memcpy(&header, bytes.data(), sizeof header);
    const auto fits = [](int side) { return side > 0 && side <= kLargestImageSide; };
    // A density that is not a number fails both comparisons and is turned down too.
    const bool sound = header.magic == kMagic && fits(header.width) && fits(header.height) &&
                       header.density >= kLeastDensity && header.density <= kGreatestDensity;
    return sound ? std::optional(header) : std::nullopt;
}

/// XORs a xorshift stream that starts from the key; doing it again undoes it.
void applyCipher(std::string& bytes, TextureKey state) {
    for (char& byte : bytes) {
        const std::uint32_t mixed = state[0] ^ state[0] << 11;
        // The words move down one place and the new one goes last; its low byte alone changes the
        // data. The stream depends on position, so both directions must start at the first packed
        // byte.
        state = {state[1], state[2], state[3], state[3] ^ state[3] >> 19 ^ mixed ^ mixed >> 8};
        byte = static_cast<char>(static_cast<std::uint32_t>(byte) ^ state[3]);
    }
}

}  // namespace

std::string encodeTextureFile(const Image& image, float density, const TextureKey& key) {
    const uLong plainSize = image.pixels.size() * sizeof(Pixel);
    // The bound is the worst case; compress then reports the true size, to which the string is
    // cut.
    uLongf packedSize = compressBound(plainSize);
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(image.pixels.data()),
             plainSize);
    packed.resize(packedSize);
    applyCipher(packed, key);

    const std::uint32_t flags = (image.isOpaque() ? kOpaqueFlag : 0) | (key != TextureKey{} ? kEncipheredFlag : 0);
    const StoredHeader header{kMagic, image.width, image.height, density, flags};
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + packed;
}

std::optional<TextureHeader> readTextureHeader(std::string_view bytes) {
    const auto header = readStoredHeader(bytes);
    if (!header) return std::nullopt;
    return TextureHeader{header->width, header->height, header->density, (header->flags & kOpaqueFlag) != 0};
}

std::optional<Image> decodeTextureFile(std::string_view bytes, const TextureKey& key) {
    const auto header = readStoredHeader(bytes);
    if (!header) return std::nullopt;
    std::string packed(bytes.substr(sizeof(StoredHeader)));
    if (header->flags & kEncipheredFlag) applyCipher(packed, key);

    Image image(header->width, header->height);
    const uLong expected = image.pixels.size() * sizeof(Pixel);
    uLongf size = expected;
    const int status = uncompress(reinterpret_cast<Bytef*>(image.pixels.data()), &size,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    // Too much data makes uncompress fail, but too little can still end with Z_OK, so the size is
    // compared as well.
    if (status != Z_OK || size != expected) return std::nullopt;
    return image;
}

}  // namespace engine
