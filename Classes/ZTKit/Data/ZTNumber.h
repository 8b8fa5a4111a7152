/// A boxed number that holds its value in every representation at once, and knows which one is exact.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"

namespace zentar {

class ZTNumber final : public engine::Object {
public:
    enum class Type { Bool, Int, Float, Double, Int64 };

    ZTNumber() = default;
    template <class T>
    requires std::is_arithmetic_v<T>
    explicit ZTNumber(T value) { setValue(value); }
    /// Infers the type from how the text is written.
    explicit ZTNumber(std::string_view text);

    template <class... Value>
    static ZTNumber* create(Value... value) {
        return engine::make<ZTNumber>(value...);
    }

    Type valueType() const { return m_type; }
    bool boolValue() const { return m_bool; }
    int intValue() const { return m_int; }
    float floatValue() const { return m_float; }
    double doubleValue() const { return m_double; }
    std::int64_t int64Value() const { return m_int64; }

    void setValue(bool value) { setWhole(value, Type::Bool); }
    void setValue(int value) { setWhole(value, Type::Int); }
    void setValue(std::int64_t value) { setWhole(value, Type::Int64); }
    /// Beyond an integer's range that representation saturates; NaN gives 0.
    void setValue(float value) { setReal(value, Type::Float); }
    /// Beyond a float's range that representation stops at its limits, and one that is not finite is 0.
    void setValue(double value) { setReal(value, Type::Double); }

private:
    void setWhole(std::int64_t value, Type type);
    void setReal(double value, Type type);

    bool m_bool = false;
    int m_int = 0;
    float m_float = 0;
    double m_double = 0;
    std::int64_t m_int64 = 0;
    Type m_type = Type::Int;
};

/// Stands for a JSON null.
class ZTNull final : public engine::Object {
public:
    static ZTNull* create() { return engine::make<ZTNull>(); }
};

}  // namespace zentar
