/*
 * Both ways of splitting and the tokenizer share one cutting loop and differ in how they find a
 * separator and how far they step past it. Empty pieces are dropped or filled in afterwards.
 */
#include "engine_extension/Utilities/StringUtil.h"

#include <charconv>

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
constexpr std::string_view kStaysEscaped =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789@!$&'()*+,-./:;=?_";

// The finder sees only the remaining text and answers with a position in it. There is one piece
// more than cuts, so "a,,b" cut at commas gives "a", "" and "b".
std::vector<std::string> cut(std::string_view text, const auto& findSeparator, std::size_t separatorLength) {
    std::vector<std::string> pieces;
    for (std::size_t at = findSeparator(text); at != kNowhere; at = findSeparator(text)) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separatorLength);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string> fillEmpty(std::vector<std::string> pieces, std::string_view value) {
    for (std::string& piece : pieces)
        if (piece.empty()) piece = value;
    return pieces;
}

}  // namespace

std::vector<std::string> StringUtil::split(std::string_view text, std::string_view separator) const {
    const auto find = [separator](std::string_view rest) {
        // Splitting "a,,b" at a comma therefore gives "a" and ",b".
        return rest.starts_with(separator) ? kNowhere : rest.find(separator);
    };
    auto pieces = cut(text, find, 1);
    std::erase(pieces, "");
    return pieces;
}

std::vector<std::string> split(std::string_view text, std::string_view separator, std::string_view emptyValue) {
    if (text.empty() || separator.empty()) return {};
    return fillEmpty(cut(
                         text, [separator](std::string_view rest) { return rest.find(separator); }, separator.size()),
                     emptyValue);
}

std::vector<std::string> tokenize(std::string_view text, std::string_view delimiters, bool skipEmpty,
                                  std::string_view emptyValue) {
    if (text.empty() || delimiters.empty()) return {};
    auto pieces = cut(
        text, [delimiters](std::string_view rest) { return rest.find_first_of(delimiters); }, 1);
    // Dropping must come before filling, which would leave no empty piece to find.
    if (skipEmpty) std::erase(pieces, "");
    return fillEmpty(std::move(pieces), emptyValue);
}

std::string replace_all(std::string text, std::string_view from, std::string_view to) {
    // This also takes every empty `from`, which the loop below would find forever.
    if (to.size() > from.size() || to == from) return replace_all_distinct(std::move(text), from, to);
    // Searching from the start again catches new matches: removing "ab" from "aabb" leaves "ab",
    // then nothing. It ends because each step shortens the text or, at equal length, shifts it in
    // one direction of byte order.
    for (std::size_t at = text.find(from); at != kNowhere; at = text.find(from)) text.replace(at, from.size(), to);
    return text;
}

std::string replace_all_distinct(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so "a" to "aa" turns "aba" into "aabaa".
    for (std::size_t at = text.find(from); at != kNowhere; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string UrlEncode(std::string_view text) {
    std::string encoded;
    for (const char character : text) {
        // A plain char may be negative, and the comparison with 0x80 would then miss it.
        const auto byte = static_cast<unsigned char>(character);
        // A percent sign passes unchanged, so existing escapes are not escaped twice.
        encoded += byte >= 0x80 || byte == ' ' ? engine::format("%%%02X", byte) : std::string(1, character);
    }
    return encoded;
}

std::string UrlDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        // Both digits must be consumed: "%4G" stops after one and stays plain text.
        const bool escape = text[i] == '%' && i + 2 < text.size() &&
                            std::from_chars(&text[i + 1], &text[i + 2] + 1, byte, 16).ptr == &text[i + 2] + 1;
        // "%20" becomes a space, while "%2F" is copied character by character.
        if (escape && kStaysEscaped.find(static_cast<char>(byte)) == kNowhere) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}
