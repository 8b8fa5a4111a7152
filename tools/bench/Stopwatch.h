/// Time on the wall and on the processor. The latter counts every thread, and a busy machine disturbs it less.
#pragma once

#include <chrono>
#include <ctime>

struct Duration {
    double seconds = 0;
    double cpuSeconds = 0;

    Duration& operator+=(Duration other) { return *this = {seconds + other.seconds, cpuSeconds + other.cpuSeconds}; }
};

class Stopwatch {
public:
    static double processCpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

    Duration read() const {
        const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - m_start;
        return {passed.count(), processCpuSeconds() - m_cpuStart};
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
    double m_cpuStart = processCpuSeconds();
};
