/// The JSON writer: compact unless asked otherwise, with six decimals for real numbers.
#pragma once

#include "ZTKit/Data/ZTJsonBase.h"
#include "ZTKit/Data/ZTNumber.h"
#include "engine/core/Array.h"

namespace zentar {

class ZTJsonWriter : public ZTJsonBase {
public:
    /// Of a dictionary or an array; nothing when it holds what JSON cannot.
    std::optional<std::string> stringWithObject(const engine::Object* object);
    bool humanReadable() const { return m_humanReadable; }
    void setHumanReadable(bool readable) { m_humanReadable = readable; }

private:
    bool appendObject(const engine::Object* object);
    bool appendDictionary(const engine::Dictionary& dictionary);
    bool appendArray(const engine::Array& array);
    bool appendNumber(const ZTNumber& number);
    void appendString(std::string_view text);
    void beginMember(bool first);
    void close(char bracket, bool empty);
    void indent();

    std::string m_text;
    bool m_humanReadable = false;
};

}  // namespace zentar
