/// The RC4 stream cipher, with its output in Base64.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zentar {

/// Swaps two bytes of the cipher's state.
void ZTEncryptRC4Swap(std::uint8_t& a, std::uint8_t& b);
/// Enciphers or deciphers the bytes. Nothing for an empty key.
std::optional<std::string> ZTEncryptRC4RC4(std::string bytes, std::string_view key);

class ZTEncryptRC4 {
public:
    static std::optional<std::string> encrypt(std::string text, std::string_view key);
    static std::optional<std::string> decrypt(std::string_view base64, std::string_view key);
};

}  // namespace zentar
