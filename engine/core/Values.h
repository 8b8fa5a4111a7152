/// Texts and numbers as objects, for the arrays and dictionaries that cross a file or the notification centre.
#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Text.h"

namespace engine {

template <class T>
class Boxed final : public Object {
public:
    explicit Boxed(T value) : m_value(value) {}
    static Boxed* create(T value) { return make<Boxed>(value); }

    T value() const { return m_value; }

private:
    T m_value;
};

using Bool = Boxed<bool>;
using Integer = Boxed<int>;
using Float = Boxed<float>;
using Double = Boxed<double>;

class String final : public Object {
public:
    explicit String(std::string text) : m_text(std::move(text)) {}
    static String* create(std::string_view text) { return make<String>(std::string(text)); }

    const std::string& value() const { return m_text; }
    int intValue() const { return parseInt(m_text); }
    float floatValue() const { return static_cast<float>(doubleValue()); }
    double doubleValue() const { return parseDouble(m_text); }
    /// False for "", "0" and "false".
    bool boolValue() const { return !m_text.empty() && m_text != "0" && m_text != "false"; }

private:
    std::string m_text;
};

}  // namespace engine
