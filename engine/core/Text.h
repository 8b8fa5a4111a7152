/// Formatting and reading of text, the same under every locale.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, std::va_list arguments);

/// The number that the text begins with, after any white space; 0 when there is none. Integers saturate.
int parseInt(std::string_view text);
std::int64_t parseInt64(std::string_view text);
double parseDouble(std::string_view text);

std::string_view trim(std::string_view text);

/// A malformed sequence decodes as U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

}  // namespace engine
