/// The remote switch that hides the daily missions: their button on the map, and their tips.
#pragma once

#include "ZTKit/Platform/ZTUmengHelper.h"

inline bool isActivityOpen() {
    return zentar::ZTUmengHelper::getConfigParams("ActivityOpen") != "0";
}
