/// The wall clock and the seed that comes from it, both of which can be set from outside; and the steady time of play.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Shared.h"

namespace engine {

class Clock {
public:
    /// Seconds since 1970. The player may set this clock back or on, and so may a test.
    double now() const;
    /// From here on the clock is simulated: it shows this time and moves only as the director steps.
    void setTime(double secondsSince1970) { m_simulatedTime = secondsSince1970; }
    /// Moves a simulated clock on or back, as sleep or a change of the date does; the real one needs no help.
    void advance(double seconds);

    /// The seconds that the director has stepped. Nothing that is done to the date moves them, so a wait for some
    /// seconds of play counts on these.
    double steadyTime() const { return m_steadyTime; }
    /// A step of the director: the steady time moves on, and so does a simulated clock.
    void step(double seconds);

    /// What random generators start from: the time, unless a seed was set.
    std::uint32_t randomSeed() const;
    void setRandomSeed(std::uint32_t seed) { m_randomSeed = seed; }

private:
    std::optional<double> m_simulatedTime;
    double m_steadyTime = 0;
    std::optional<std::uint32_t> m_randomSeed;
};

}  // namespace engine
