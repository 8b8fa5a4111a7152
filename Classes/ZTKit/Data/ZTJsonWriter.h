/// The JSON writer: compact unless asked otherwise, with six decimals for real numbers.
#pragma once

#include "ZTKit/Data/ZTJsonBase.h"
#include "ZTKit/Data/ZTJsonWriterInterface.h"
#include "ZTKit/Data/ZTNumber.h"
#include "engine/core/Array.h"

namespace zentar {

class ZTJsonWriter : public ZTJsonBase, public ZTJsonWriterInterface {
public:
    std::optional<std::string> stringWithObject(const engine::Object* object) override;

private:
    bool appendObject(const engine::Object* object);
    bool appendDictionary(const engine::Dictionary& dictionary);
    bool appendArray(const engine::Array& array);
    bool appendNumber(const ZTNumber& number);
    void appendString(std::string_view text);
    void appendNull() { m_text += "null"; }
    void beginMember(bool first);
    void close(char bracket, bool empty);
    void indent();

    /// The characters that have escapes of two characters.
    static constexpr std::string_view m_escapeChars = "\"\n\t\\\r\b\f";
    std::string m_text;
};

}  // namespace zentar
