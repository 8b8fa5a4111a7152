/*
 * Prints and reads numbers without regard to the process's locale, and converts between UTF-8 and
 * whole characters. Printing switches the thread to the "C" locale for the length of a call, while
 * reading goes through from_chars, which ignores locales. Decoding and encoding share one table of
 * the lowest character for each sequence length, which serves to reject overlong forms one way and
 * to choose the length the other.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <clocale>
#include <cstdio>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;
/// The lowest character that needs a sequence of each length.
constexpr std::array<char32_t, 5> kFirstOfLength{0, 0, 0x80, 0x800, 0x10000};

/// Starting a JVM sets the process's locale, after which "%f" may print a comma.
class PlainLocaleScope {
public:
    // uselocale changes the calling thread alone, so other threads keep their locale meanwhile.
    PlainLocaleScope() : m_previous(uselocale(plain())) {}
    ~PlainLocaleScope() { uselocale(m_previous); }

private:
    static locale_t plain() {
        static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
        return locale;
    }

    locale_t m_previous;
};

// from_chars accepts neither leading white space nor a plus sign, so both are removed here: " +5"
// becomes "5". In "+-5" the plus stays, which makes the parse fail and give 0.
std::string_view numberStart(std::string_view text) {
    text = trim(text);
    // One sign at most: "+-5" is no number.
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    return text;
}

bool isSurrogate(char32_t character) {
    return character >= 0xD800 && character <= 0xDFFF;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0xE2 is 11100010, so three bytes. One
    // leading bit marks a continuation byte, which cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text, so that it can start the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The table turns away overlong forms: C0 80 yields 0, below the 0x80 that two bytes require.
    const bool valid = character >= kFirstOfLength[length] && character <= kLastCharacter && !isSurrogate(character);
    return valid ? character : kReplacementCharacter;
}

}  // namespace

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* pattern, std::va_list arguments) {
    const PlainLocaleScope plainLocale;
    std::array<char, 256> buffer;
    std::va_list copy;
    // The first pass uses up its list, and a long text needs a second one.
    va_copy(copy, arguments);
    const auto length =
        static_cast<std::size_t>(std::max(0, std::vsnprintf(buffer.data(), buffer.size(), pattern, copy)));
    va_end(copy);
    if (length < buffer.size()) return {buffer.data(), length};

    std::string text(length, '\0');
    // The extra byte is the terminator, which lands on the string's own.
    std::vsnprintf(text.data(), length + 1, pattern, arguments);
    return text;
}

int parseInt(std::string_view text) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(parseInt64(text), Limits::min(), Limits::max()));
}

std::int64_t parseInt64(std::string_view text) {
    using Limits = std::numeric_limits<std::int64_t>;
    text = numberStart(text);
    std::int64_t value = 0;
    // When out of range, from_chars leaves the value alone, so the sign decides which limit to
    // return.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? Limits::min() : Limits::max();
    return value;
}

double parseDouble(std::string_view text) {
    text = numberStart(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

std::string encodeUtf8(std::u32string_view characters) {
    std::string text;
    for (char32_t character : characters) {
        if (character > kLastCharacter || isSurrogate(character)) character = kReplacementCharacter;
        int length = 4;
        while (character < kFirstOfLength[length]) --length;
        // For U+20AC the length is 3, and 0xFF00 >> 3 has the low byte 0xE0. Joined with the top
        // bits, 2, it gives E2, and the loop adds 82 and AC.
        const char32_t leadBits = length == 1 ? 0 : 0xFF00u >> length;
        text += static_cast<char>(leadBits | character >> 6 * (length - 1));
        for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
    return text;
}

}  // namespace engine
