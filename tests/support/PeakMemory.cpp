#include "tests/support/PeakMemory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

/// A figure of /proc/self/status, which the system gives in kB.
std::size_t statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stoul(line.substr(field.size() + 1)) * 1024;
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

}  // namespace

PeakMemory::PeakMemory() {
    // 5 resets the high-water mark of the resident set.
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush))
        throw std::runtime_error("cannot reset the peak of the resident set");
    m_startBytes = statusBytes("VmRSS");
}

std::size_t PeakMemory::risenBytes() const {
    const std::size_t peak = statusBytes("VmHWM");
    return peak > m_startBytes ? peak - m_startBytes : 0;
}

std::size_t PeakMemory::mappedBytes() {
    return statusBytes("VmSize");
}
