/*
 * Writes an object tree as JSON by appending to m_text while walking it. appendObject chooses by
 * dynamic type, and the container methods call it back for their members; a false from any level
 * ends the walk. descend() and close() raise and lower the shared m_depth, from which indent()
 * works out the margin, so each container that is completed must call both.
 */
#include "ZTKit/Data/ZTJsonWriter.h"

#include <cmath>

using namespace engine;

namespace zentar {

using enum ZTJsonErrorCode;

std::optional<std::string> ZTJsonWriter::stringWithObject(const Object* object) {
    begin();
    // A failed call leaves its partial text behind.
    m_text.clear();
    const bool isContainer = dynamic_cast<const Dictionary*>(object) || dynamic_cast<const Array*>(object);
    if (isContainer && appendObject(object)) return std::move(m_text);
    // Reached for a root that is no container and also after a failure inside one, so this is the
    // last error of every failed trace.
    addError(Fragment, "Not valid type for JSON");
    return std::nullopt;
}

// A null object matches none of the casts and ends as unsupported.
bool ZTJsonWriter::appendObject(const Object* object) {
    if (const auto* number = dynamic_cast<const ZTNumber*>(object)) return appendNumber(*number);
    if (const auto* dictionary = dynamic_cast<const Dictionary*>(object)) return appendDictionary(*dictionary);
    if (const auto* array = dynamic_cast<const Array*>(object)) return appendArray(*array);
    if (const auto* text = dynamic_cast<const String*>(object))
        appendString(text->value());
    else if (dynamic_cast<const ZTNull*>(object))
        appendNull();
    else
        return addError(Unsupported, "JSON serialisation not supported");
    return true;
}

bool ZTJsonWriter::appendDictionary(const Dictionary& dictionary) {
    if (!descend()) return false;
    if (dictionary.hasIntegerKeys()) return addError(Unsupported, "JSON object key must be string");
    m_text += '{';
    bool first = true;
    for (const auto& [key, value] : dictionary) {
        // The exchange yields true once, so a comma precedes each member but the first.
        beginMember(std::exchange(first, false));
        appendString(key);
        m_text += humanReadable() ? " : " : ":";
        if (!appendObject(value)) return addError(Unsupported, "Unsupported value for key " + key + " in object");
    }
    close('}', dictionary.empty());
    return true;
}

bool ZTJsonWriter::appendArray(const Array& array) {
    if (!descend()) return false;
    m_text += '[';
    bool first = true;
    for (const Object* item : array) {
        beginMember(std::exchange(first, false));
        if (!appendObject(item)) return false;
    }
    close(']', array.empty());
    return true;
}

bool ZTJsonWriter::appendNumber(const ZTNumber& number) {
    const auto type = number.valueType();
    if (type == ZTNumber::Type::Bool) {
        m_text += number.boolValue() ? "true" : "false";
    } else if (type == ZTNumber::Type::Int || type == ZTNumber::Type::Int64) {
        m_text += std::to_string(number.int64Value());
    } else {
        const double value = type == ZTNumber::Type::Float ? number.floatValue() : number.doubleValue();
        // "inf" and "nan" could never be read back.
        if (!std::isfinite(value)) return addError(Unsupported, "JSON serialisation not supported");
        // 1.5 becomes "1.500000", whose point makes ZTNumber read it back as a real.
        m_text += format("%f", value);
    }
    return true;
}

void ZTJsonWriter::appendString(std::string_view text) {
    constexpr std::string_view kLetters = "\"nt\\rbf";
    m_text += '"';
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t known = m_escapeChars.find(text[i]);
        // The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from passing for
        // control characters.
        if (static_cast<unsigned char>(text[i]) >= 0x20 && known == std::string_view::npos) continue;
        m_text += text.substr(runStart, i - runStart);
        runStart = i + 1;
        m_text += known == std::string_view::npos ? format("\\u%04x", text[i]) : std::string{'\\', kLetters[known]};
    }
    m_text += text.substr(runStart);
    m_text += '"';
}

void ZTJsonWriter::beginMember(bool first) {
    if (!first) m_text += ',';
    indent();
}

void ZTJsonWriter::close(char bracket, bool empty) {
    // Lowered before indenting, so the bracket lines up with the line that opened the container.
    --m_depth;
    if (!empty) indent();
    m_text += bracket;
}

void ZTJsonWriter::indent() {
    if (humanReadable()) m_text += '\n' + std::string(2 * std::size_t{m_depth}, ' ');
}

}  // namespace zentar
