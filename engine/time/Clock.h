/// The wall clock and the seed that comes from it, both of which can be set from outside.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Shared.h"

namespace engine {

class Clock {
public:
    /// Seconds since 1970.
    double now() const;
    /// From here on the clock is simulated: it shows this time and moves only as the director steps.
    void setTime(double secondsSince1970) { m_simulatedTime = secondsSince1970; }
    /// Moves a simulated clock on; the real one needs no help.
    void advance(double seconds);

    /// What random generators start from: the time, unless a seed was set.
    std::uint32_t randomSeed() const;
    void setRandomSeed(std::uint32_t seed) { m_randomSeed = seed; }

private:
    std::optional<double> m_simulatedTime;
    std::optional<std::uint32_t> m_randomSeed;
};

}  // namespace engine
