/*
 * Reads JSON by recursive descent over a zero-terminated string. The scan methods share one
 * cursor, m_next, and each leaves it just past what it consumed, so the order of calls matters.
 * scanObject picks a method by the first character, and the container methods call it back for
 * their members. A failing method records an error and returns null or false; callers may add
 * their own, so the trace runs from the cause outwards.
 */
#include "ZTKit/Data/ZTJsonParser.h"

#include <charconv>
#include <cstring>

#include "ZTKit/Data/ZTNumber.h"
#include "engine/core/Array.h"

using namespace engine;

namespace zentar {
namespace {

using enum ZTJsonErrorCode;

// High surrogates run from 0xD800 to 0xDBFF and low ones from 0xDC00 to 0xDFFF, so kLowSurrogates
// is also the end of the high range.
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogatesEnd = 0xE000;

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

}  // namespace

// Two marks, the 31 controls from 0x01 to 0x1F and the terminator make 34, which is 0x20 + 2.
char ZTJsonParser::m_ctrl[0x20 + 2];

void ZTJsonParser::initialize() {
    char* next = m_ctrl;
    *next++ = '"';
    *next++ = '\\';
    // Starts at 0x01 because strcspn takes the set as a C string, which a zero would cut short.
    // strcspn stops at the end of the text anyway.
    for (char control = 0x01; control < 0x20; ++control) *next++ = control;
    *next = '\0';
}

Object* ZTJsonParser::objectWithString(const char* text) {
    const Value root = scanText(text);
    // The local reference ends with this function; autorelease keeps the object alive for the
    // caller.
    autorelease(root);
    return root;
}

ZTJsonParser::Value ZTJsonParser::scanText(const char* text) {
    // A failed scan leaves m_depth raised, so the reset is what lets the same parser be used
    // again.
    begin();
    if (!text) return addError(NoInput, "Json string is NULL");
    m_next = text;
    Value root = scanObject();
    if (!root) return nullptr;
    if (!scanIsAtEnd()) return addError(TrailingGarbage, "Garbage after JSON");
    // A bare value such as 12 scans without error, so the root's type has to be checked
    // afterwards.
    if (!dynamic_cast<Dictionary*>(root.get()) && !dynamic_cast<Array*>(root.get()))
        return addError(Fragment, "Valid fragment, but not JSON");
    return root;
}

ZTJsonParser::Value ZTJsonParser::scanObject() {
    if (scanIsAtEnd()) return addError(EndOfInput, "Unexpected end of string");
    // Numbers are tested without consuming anything, since scanNumber needs the first character in
    // its slice. The other branches consume the opening character, hence the "Rest" methods.
    if (*m_next == '-' || isDigit(*m_next)) return scanNumber();
    if (accept('{')) return scanRestOfDictionary();
    if (accept('[')) return scanRestOfArray();
    if (accept('"')) {
        std::string text;
        return scanRestOfString(text) ? RefPtr<String>::make(std::move(text)) : nullptr;
    }
    if (accept('t')) return scanRestOfTrue();
    if (accept('f')) return scanRestOfFalse();
    if (accept('n')) return scanRestOfNull();
    if (*m_next == '+') return addError(BadNumber, "Leading + disallowed in number");
    return addError(Parse, "Unrecognised leading character");
}

ZTJsonParser::Value ZTJsonParser::scanRestOfTrue() {
    return scanLiteral("rue", "Expected 'true'", RefPtr<ZTNumber>::make(true));
}

ZTJsonParser::Value ZTJsonParser::scanRestOfFalse() {
    return scanLiteral("alse", "Expected 'false'", RefPtr<ZTNumber>::make(false));
}

ZTJsonParser::Value ZTJsonParser::scanRestOfNull() {
    return scanLiteral("ull", "Expected 'null'", RefPtr<ZTNull>::make());
}

ZTJsonParser::Value ZTJsonParser::scanLiteral(std::string_view rest, std::string_view complaint, Value value) {
    // strncmp stops at the terminator, so a text that ends inside the word is not read past its
    // end.
    if (std::strncmp(m_next, rest.data(), rest.size()) != 0) return addError(Parse, complaint);
    m_next += rest.size();
    return value;
}

ZTJsonParser::Value ZTJsonParser::scanRestOfDictionary() {
    if (!descend()) return nullptr;
    const auto dictionary = RefPtr<Dictionary>::make();
    while (*m_next) {
        skipWhitespace();
        if (accept('}')) {
            // Only a completed container gives its level back, so siblings do not add up towards
            // the limit. On an error the whole scan ends and begin() resets the count.
            --m_depth;
            return dictionary;
        }
        std::string key;
        if (!accept('"') || !scanRestOfString(key)) return addError(Parse, "Object key string expected");
        skipWhitespace();
        if (!accept(':')) return addError(Parse, "Expected ':' separating key and value");
        Value value = scanObject();
        if (!value) return addError(Parse, "Object value expected for key: " + key);
        dictionary->set(key, std::move(value));
        if (scanTrailingComma('}')) return addError(TrailingComma, "Trailing comma disallowed in object");
    }
    return addError(EndOfInput, "End of input while parsing object");
}

ZTJsonParser::Value ZTJsonParser::scanRestOfArray() {
    if (!descend()) return nullptr;
    const auto array = RefPtr<Array>::make();
    while (*m_next) {
        skipWhitespace();
        if (accept(']')) {
            --m_depth;
            return array;
        }
        Value value = scanObject();
        if (!value) return addError(Parse, "Expected value while parsing array");
        array->add(std::move(value));
        if (scanTrailingComma(']')) return addError(TrailingComma, "Trailing comma disallowed in array");
    }
    return addError(EndOfInput, "End of input while parsing array");
}

// Before ",]" with ']' as closing it returns true. Before "]" it returns false and leaves the
// bracket for the caller's next round to accept.
bool ZTJsonParser::scanTrailingComma(char closing) {
    skipWhitespace();
    if (!accept(',')) return false;
    skipWhitespace();
    return *m_next == closing;
}

// Copies plain runs whole and stops at each special character. For ab\n" it appends "ab", lets
// scanEscape add the line feed, then finds an empty run and the closing quote.
bool ZTJsonParser::scanRestOfString(std::string& text) {
    do {
        const std::size_t run = std::strcspn(m_next, m_ctrl);
        text.append(m_next, run);
        m_next += run;
        if (accept('"')) return true;
        if (!accept('\\')) return addError(Control, format("Unescaped control character '0x%x'", *m_next));
        if (!scanEscape(text)) return false;
    } while (*m_next);
    return addError(EndOfInput, "Unexpected EOF while parsing string");
}

// Called with the backslash already consumed. The two tables pair by position: 'n' is at index 5
// in kLetters, and index 5 of kMeanings is the line feed. The terminator is in neither, so a text
// ending here fails without moving the cursor.
bool ZTJsonParser::scanEscape(std::string& text) {
    constexpr std::string_view kLetters = "\"/\\bfnrt";
    constexpr std::string_view kMeanings = "\"/\\\b\f\n\r\t";
    if (accept('u')) {
        char32_t character = 0;
        if (!scanUnicodeChar(character)) return addError(Unicode, "Broken unicode character");
        text += encodeUtf8({&character, 1});
        return true;
    }
    const std::size_t known = kLetters.find(*m_next);
    if (known == std::string_view::npos)
        return addError(Escape, format("Illegal escape sequence '0x%x'", static_cast<unsigned char>(*m_next)));
    text += kMeanings[known];
    ++m_next;
    return true;
}

bool ZTJsonParser::scanUnicodeChar(char32_t& character) {
    const auto isLow = [](char32_t unit) { return unit >= kLowSurrogates && unit < kSurrogatesEnd; };
    if (!scanHexQuad(character)) return addError(Unicode, "Missing hex quad");
    if (isLow(character)) return addError(Unicode, "Invalid high character in surrogate pair");
    // Low surrogates are already ruled out, so this passes whatever one quad can express alone and
    // leaves only high surrogates to be paired.
    if (character < kHighSurrogates || character >= kLowSurrogates) return true;

    char32_t low = 0;
    if (!accept('\\') || !accept('u') || !scanHexQuad(low))
        return addError(Unicode, "Missing low character in surrogate pair");
    if (!isLow(low)) return addError(Unicode, "Invalid low surrogate char");
    // Each half carries ten bits. For D83D DE00 that is 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    character = 0x10000 + (character - kHighSurrogates) * 0x400 + (low - kLowSurrogates);
    return true;
}

// Adds to the value it is given, so callers must pass 0. Reading one character at a time keeps it
// from running past the terminator; "0041" gives 0x41.
bool ZTJsonParser::scanHexQuad(char32_t& value) {
    for (int i = 0; i < 4; ++i, ++m_next) {
        unsigned digit = 0;
        if (std::from_chars(m_next, m_next + 1, digit, 16).ec != std::errc())
            return addError(Unicode, "Missing hex digit in quad");
        value = value * 16 + digit;
    }
    return true;
}

// Checks only the grammar, then hands the whole slice, sign included, to ZTNumber, which converts
// it and chooses the type. In "-0.5e3" the steps take "-", "0", ".5" and "e3".
ZTJsonParser::Value ZTJsonParser::scanNumber() {
    const char* start = m_next;
    accept('-');
    if (accept('0')) {
        if (isDigit(*m_next)) return addError(BadNumber, "Leading 0 disallowed in number");
    } else if (!scanDigits()) {
        return addError(BadNumber, "No digits after initial minus");
    }
    if (accept('.') && !scanDigits()) return addError(BadNumber, "No digits after decimal point");
    if (accept('e') || accept('E')) {
        // Takes at most one sign, so "1e+-2" fails for want of digits.
        if (!accept('+')) accept('-');
        if (!scanDigits()) return addError(BadNumber, "No digits after exponent");
    }
    return RefPtr<ZTNumber>::make(std::string_view(start, m_next));
}

bool ZTJsonParser::scanDigits() {
    const char* start = m_next;
    while (isDigit(*m_next)) ++m_next;
    return m_next != start;
}

// Skips whitespace as it asks, so the cursor stands on the next significant character afterwards.
bool ZTJsonParser::scanIsAtEnd() {
    skipWhitespace();
    return *m_next == '\0';
}

// Must not be given '\0', or the cursor would step past the end of the text.
bool ZTJsonParser::accept(char expected) {
    if (*m_next != expected) return false;
    ++m_next;
    return true;
}

void ZTJsonParser::skipWhitespace() {
    while (*m_next == ' ' || (*m_next >= '\t' && *m_next <= '\r')) ++m_next;
}

}  // namespace zentar
