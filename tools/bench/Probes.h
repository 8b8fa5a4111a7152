/// What can only be measured in a process of its own: the benchmark program starts itself again as one of these.
#pragma once

#include <string_view>

inline constexpr std::string_view kProbeOption = "--probe";

enum class Probe { BareWindow, FirstFrame, HundredLevels };

struct ProbeResult {
    /// From starting the process to its report.
    double seconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    /// What was resident after the first quarter of the levels, and after the last.
    double earlyMegabytes = 0;
    double lateMegabytes = 0;
};

/// Throws when the process reports nothing.
ProbeResult runProbe(Probe probe);
/// The other process's side.
void beProbe(Probe probe);
