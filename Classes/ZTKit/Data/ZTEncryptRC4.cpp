/*
 * Runs RC4 over a string in place, then wraps the result in Base64 or, the other way, unwraps
 * Base64 first. One routine serves both directions because XOR with the same keystream undoes
 * itself. An empty key gives nothing either way.
 */
#include "ZTKit/Data/ZTEncryptRC4.h"

#include <array>
#include <numeric>
#include <utility>

#include "ZTKit/Data/ZTBase64Encode.h"

namespace zentar {

void ZTEncryptRC4Swap(std::uint8_t& a, std::uint8_t& b) {
    std::swap(a, b);
}

std::optional<std::string> ZTEncryptRC4RC4(std::string bytes, std::string_view key) {
    if (key.empty()) return std::nullopt;
    std::array<std::uint8_t, 256> state;
    std::iota(state.begin(), state.end(), 0);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < state.size(); ++i) {
        // The one-byte j wraps at 256, so it stays a valid index; a short key repeats.
        j += state[i] + key[i % key.size()];
        ZTEncryptRC4Swap(state[i], state[j]);
    }

    std::uint8_t i = 0;
    j = 0;
    for (char& byte : bytes) {
        j += state[++i];
        ZTEncryptRC4Swap(state[i], state[j]);
        byte = static_cast<char>(byte ^ state[static_cast<std::uint8_t>(state[i] + state[j])]);
    }
    return bytes;
}

std::optional<std::string> ZTEncryptRC4::encrypt(std::string text, std::string_view key) {
    const auto bytes = ZTEncryptRC4RC4(std::move(text), key);
    return bytes ? std::optional(ZTBase64Encode::encode(*bytes)) : std::nullopt;
}

std::optional<std::string> ZTEncryptRC4::decrypt(std::string_view base64, std::string_view key) {
    // Base64 that does not decode counts as empty text, so with a key the result is an empty
    // string, not nothing.
    return ZTEncryptRC4RC4(ZTBase64Encode::decode(base64).value_or(""), key);
}

}  // namespace zentar
