/// The strict JSON reader.
#pragma once

#include "ZTKit/Data/ZTJsonBase.h"
#include "ZTKit/Data/ZTJsonParserInterface.h"

namespace zentar {

class ZTJsonParser : public ZTJsonBase, public ZTJsonParserInterface {
public:
    ZTJsonParser() { initialize(); }

    engine::Object* objectWithString(const char* text) override;
    /// Fills the stop set, which ends a run of characters that a string takes as they are.
    static void initialize();

private:
    using Value = engine::RefPtr<engine::Object>;

    Value scanText(const char* text);
    Value scanObject();
    Value scanRestOfDictionary();
    Value scanRestOfArray();
    Value scanNumber();
    Value scanRestOfTrue();
    Value scanRestOfFalse();
    Value scanRestOfNull();
    /// The word's first letter has been read; `rest` is what must follow it.
    Value scanLiteral(std::string_view rest, std::string_view complaint, Value value);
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

    /// The quotation mark, the backslash and the control characters.
    static char m_ctrl[0x20 + 2];
    const char* m_next = nullptr;
};

}  // namespace zentar
