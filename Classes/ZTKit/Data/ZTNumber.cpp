/*
 * Fills every representation of a number from one source, text or a value, and records the type
 * that says which to trust. JSON reading uses the text constructor, and the writer later chooses
 * its format by that type.
 */
#include "ZTKit/Data/ZTNumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Saturate.h"
#include "engine/core/Text.h"

using namespace engine;

namespace zentar {
namespace {

/// A float that is infinite could never be written back, so whatever is read stays within the float's range.
float narrowed(double value) {
    // 1e39 stops at the largest float, while NaN and the infinities become 0.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return std::isfinite(value) ? static_cast<float>(std::clamp(value, -kLargest, kLargest)) : 0;
}

}  // namespace

ZTNumber::ZTNumber(std::string_view text)
    : m_bool(!text.empty() && text != "0" && text != "false"),
      m_int(parseInt(text)),
      m_double(parseDouble(text)),
      m_int64(parseInt64(text)) {
    m_float = narrowed(m_double);
    if (text == "true" || text == "false") {
        m_type = Type::Bool;
    } else if (text.find('.') != std::string_view::npos) {
        // "1.5" is a Float. "1.0e39" is a Double, because its clamped float is smaller.
        m_type = std::abs(m_double) > std::abs(m_float) ? Type::Double : Type::Float;
    } else if (text.find_first_of("eE") != std::string_view::npos) {
        m_type = Type::Double;
        m_int = saturate<int>(m_double);
    } else {
        // 3000000000 does not fit an int, so the two differ and the type is Int64.
        m_type = m_int64 == m_int ? Type::Int : Type::Int64;
    }
}

void ZTNumber::setWhole(std::int64_t value, Type type) {
    m_bool = value != 0;
    m_int = static_cast<int>(value);
    m_float = static_cast<float>(value);
    m_double = static_cast<double>(value);
    m_int64 = value;
    m_type = type;
}

void ZTNumber::setReal(double value, Type type) {
    m_bool = value != 0;
    m_int = saturate<int>(value);
    // A Float value came from a float, so the plain cast is exact and keeps an infinity.
    m_float = type == Type::Float ? static_cast<float>(value) : narrowed(value);
    m_double = value;
    m_int64 = saturate<std::int64_t>(value);
    m_type = type;
}

}  // namespace zentar
