/// Narrows a real number to a whole one, and adds and takes whole numbers, without ever overflowing.
#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

/// Truncates toward zero and stops at the type's limits; NaN gives 0.
template <std::integral Whole>
Whole saturate(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Whole>(value);
}

/// The sum, stopped at the type's limits where it would wrap round.
template <std::signed_integral Whole>
constexpr Whole saturatedSum(Whole value, Whole more) {
    using Limits = std::numeric_limits<Whole>;
    if (more > 0 && value > Limits::max() - more) return Limits::max();
    if (more < 0 && value < Limits::min() - more) return Limits::min();
    return value + more;
}

/// The difference, stopped at the type's limits where it would wrap round.
template <std::signed_integral Whole>
constexpr Whole saturatedDifference(Whole value, Whole less) {
    using Limits = std::numeric_limits<Whole>;
    if (less < 0 && value > Limits::max() + less) return Limits::max();
    if (less > 0 && value < Limits::min() + less) return Limits::min();
    return value - less;
}

}  // namespace engine
