/*
 * Tells wall time from the system clock, or from a simulated value that replaces it once set, and
 * counts the stepped time of play apart from both.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <chrono>

namespace engine {

double Clock::now() const {
    if (m_simulatedTime) return *m_simulatedTime;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::advance(double seconds) {
    if (m_simulatedTime) *m_simulatedTime += seconds;
}

void Clock::step(double seconds) {
    // A negative step leaves the steady time where it is, yet still moves a simulated clock back.
    m_steadyTime += std::max(seconds, 0.0);
    advance(seconds);
}

std::uint32_t Clock::randomSeed() const {
    // The cast goes through 64 bits because turning a double beyond the 32-bit range straight into
    // uint32_t is undefined; this way it wraps.
    return m_randomSeed.value_or(static_cast<std::uint32_t>(static_cast<std::int64_t>(now())));
}

}  // namespace engine
