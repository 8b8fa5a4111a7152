/// Narrows a real number to a whole one without ever overflowing.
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

}  // namespace engine
