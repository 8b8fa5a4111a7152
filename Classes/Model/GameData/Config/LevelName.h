/// The name under which a level is reported to the analytics service.
#pragma once

#include <string>

#include "engine/core/Text.h"

inline std::string levelAnalyticsName(int level) {
    return engine::format("Level_%d", level);
}
