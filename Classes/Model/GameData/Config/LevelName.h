/// The name under which a level is reported to the analytics service.
#pragma once

#include <string>

inline std::string levelAnalyticsName(int level) {
    return "Level_" + std::to_string(level);
}
