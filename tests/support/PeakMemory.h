/// The most memory that the process came to hold while a test looked, above what it held when the test began to.
#pragma once

#include <cstddef>

class PeakMemory {
public:
    /// Lowers the process's peak to what it holds now.
    PeakMemory();

    std::size_t risenBytes() const;
    /// All that the process has mapped, which is what a limit of its address space counts.
    static std::size_t mappedBytes();

private:
    std::size_t m_startBytes;
};
