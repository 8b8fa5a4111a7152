/// How a count-down reads.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Text.h"

/// "hh:mm:ss" of the whole seconds, and never less than zero.
inline std::string clockText(double seconds) {
    constexpr double kLongest = 1e9;
    const int whole = static_cast<int>(std::clamp(seconds, 0.0, kLongest));
    return engine::format("%.2d:%.2d:%.2d", whole / 3600, whole % 3600 / 60, whole % 60);
}

/// What the lives counters show: "m:ss" until the next life comes back, or "full" when none is to come.
inline std::string livesCountdownText(std::optional<double> secondsToNextLife) {
    if (!secondsToNextLife) return "full";
    const int whole = static_cast<int>(*secondsToNextLife);
    return engine::format("%d:%02d", whole / 60, whole % 60);
}
