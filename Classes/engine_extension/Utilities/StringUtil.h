/// Splitting, replacing and URL coding of texts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Shared.h"
#include "engine/core/Text.h"

class StringUtil {
public:
    static StringUtil& sharedStrUtil() { return engine::shared<StringUtil>(); }

    /// Goes on one character after each separator's start, and stops splitting at a separator that opens the rest.
    std::vector<std::string> split(std::string_view text, std::string_view separator) const;
    std::string transIntToStr(int number) const { return std::to_string(number); }
    int transCharToInt(std::string_view text) const { return engine::parseInt(text); }
};

/// An empty text or separator gives no pieces. An empty piece becomes `emptyValue`.
std::vector<std::string> split(std::string_view text, std::string_view separator, std::string_view emptyValue = {});
/// As `split`, at any one of the delimiters.
std::vector<std::string> tokenize(std::string_view text, std::string_view delimiters, bool skipEmpty,
                                  std::string_view emptyValue = {});

/// Replaces until no occurrence is left, those that replacing made included. Where that need not end, because the
/// replacement is longer than the searched text or the same, each occurrence is replaced once.
std::string replace_all(std::string text, std::string_view from, std::string_view to);
std::string replace_all_distinct(std::string text, std::string_view from, std::string_view to);

/// Escapes only spaces and bytes outside ASCII.
std::string UrlEncode(std::string_view text);
/// Leaves the escapes of letters, digits and reserved marks as they are.
std::string UrlDecode(std::string_view text);
