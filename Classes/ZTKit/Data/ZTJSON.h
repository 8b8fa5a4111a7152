/// The JSON facade: one reader, one writer, and the errors of whichever failed last.
#pragma once

#include "ZTKit/Data/ZTJsonParser.h"
#include "ZTKit/Data/ZTJsonWriter.h"

namespace zentar {

/// On a failure `error` gets the outermost error; on a success it is left alone.
class ZTJSON : public ZTJsonBase, public ZTJsonParserInterface, public ZTJsonWriterInterface {
public:
    engine::Object* objectWithString(const char* text) override { return objectWithString(text, nullptr); }
    engine::Object* objectWithString(const char* text, ZTError* error) {
        engine::Object* object = m_parser.objectWithString(text);
        if (!object) takeErrors(m_parser, error);
        return object;
    }

    /// The autoreleased dictionary that the text holds; null for anything else, an array included.
    static engine::Dictionary* dictionaryWithString(const std::string& text) {
        return dynamic_cast<engine::Dictionary*>(ZTJSON().objectWithString(text.c_str()));
    }

    std::optional<std::string> stringWithObject(const engine::Object* object) override {
        return stringWithObject(object, nullptr);
    }
    std::optional<std::string> stringWithObject(const engine::Object* object, ZTError* error) {
        auto text = m_writer.stringWithObject(object);
        if (!text) takeErrors(m_writer, error);
        return text;
    }

    bool humanReadable() const override { return m_writer.humanReadable(); }
    void setHumanReadable(bool readable) override { m_writer.setHumanReadable(readable); }

private:
    void takeErrors(const ZTJsonBase& failed, ZTError* error) {
        m_errorTrace = failed.errorTrace();
        if (error) *error = m_errorTrace.back();
    }

    ZTJsonParser m_parser;
    ZTJsonWriter m_writer;
};

}  // namespace zentar
