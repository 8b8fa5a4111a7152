/// Base64 as in RFC 4648, with padding and without line breaks.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zentar {

inline constexpr std::string_view ZTAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

class ZTBase64Encode {
public:
    static std::string encode(std::string_view bytes);
    /// Passes over foreign characters and drops a last group that is neither whole nor padded. Nothing when the
    /// padding follows a single character.
    static std::optional<std::string> decode(std::string_view text);
    /// Appends the bytes to `bytes`; 1 when the padding follows a single character, else 0.
    static int decodeBase64(std::string_view text, std::string& bytes);
};

}  // namespace zentar
