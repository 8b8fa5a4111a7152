/*
 * Turns each three bytes into four digits and back by shifting them through one integer, with a
 * table built at compile time for the reverse lookup.
 */
#include "ZTKit/Data/ZTBase64Encode.h"

#include <array>
#include <cstdint>

#include "engine/core/Log.h"

namespace zentar {
namespace {

constexpr auto kDigitValues = [] {
    std::array<int, 256> values{};
    values.fill(-1);
    for (int i = 0; i < std::ssize(ZTAlphabet); ++i) values[static_cast<unsigned char>(ZTAlphabet[i])] = i;
    return values;
}();

}  // namespace

std::string ZTBase64Encode::encode(std::string_view bytes) {
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i)
            bits = bits << 8 | (i < group.size() ? static_cast<unsigned char>(group[i]) : 0);
        // A group of n bytes fills n + 1 digits and '=' takes the rest: the single byte 'M' (77)
        // gives the values 19 and 16, hence "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? ZTAlphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

std::optional<std::string> ZTBase64Encode::decode(std::string_view text) {
    std::string bytes;
    if (decodeBase64(text, bytes) == 0) return bytes;
    engine::logWarning("Base64Utils: error decoding");
    return std::nullopt;
}

int ZTBase64Encode::decodeBase64(std::string_view text, std::string& bytes) {
    std::uint32_t bits = 0;
    int pending = 0;
    // Aligns a short group to 24 bits before taking its bytes: "TQ" leaves 1232, which shifted by
    // 12 is 77 << 16, one byte. Bits of earlier groups may remain above, but the cast to char
    // drops them.
    const auto flush = [&] {
        bits <<= 6 * (4 - pending);
        for (int i = 0; i < pending - 1; ++i) bytes += static_cast<char>(bits >> (16 - 8 * i));
        pending = 0;
    };

    // Everything from the first '=' on is ignored, so the number of padding signs does not matter.
    const std::size_t padding = text.find('=');
    for (const char character : text.substr(0, padding)) {
        const int value = kDigitValues[static_cast<unsigned char>(character)];
        if (value < 0) continue;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        if (++pending == 4) flush();
    }
    if (padding == std::string_view::npos) return 0;
    // One digit carries six bits, too few for a byte. What earlier groups gave is already in the
    // caller's string.
    if (pending == 1) {
        engine::logWarning("base64Decode: encoding incomplete: at least 2 bits missing");
        return 1;
    }
    flush();
    return 0;
}

}  // namespace zentar
