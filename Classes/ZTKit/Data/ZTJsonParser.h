/// The strict JSON reader.
#pragma once

#include "ZTKit/Data/ZTJsonBase.h"

namespace zentar {

class ZTJsonParser : public ZTJsonBase {
public:
    /// An autoreleased dictionary or array, or null.
    engine::Object* objectWithString(const char* text);

private:
    using Value = engine::RefPtr<engine::Object>;

    Value scanText(const char* text);
    Value scanObject();
    Value scanRestOfDictionary();
    Value scanRestOfArray();
    Value scanNumber();
    Value scanLiteral(std::string_view word, Value value);
    bool scanRestOfString(std::string& text);
    bool scanEscape(std::string& text);
    bool scanUnicodeChar(char32_t& character);
    bool scanHexQuad(char32_t& value);
    bool scanIsAtEnd();
    /// Passes over the comma after a member, and returns whether the container's end wrongly follows it.
    bool scanTrailingComma(char closing);
    bool scanDigits();
    bool accept(char expected);
    void skipWhitespace();

    const char* m_next = nullptr;
};

}  // namespace zentar
