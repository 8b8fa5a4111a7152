/// The seven boosters: when each is first offered, what it costs, and how it is introduced.
#pragma once

#include <string>

/// The first three are chosen before a level, the others used in it.
enum BoosterID : int {
    kBoosterExtraMoves = 1,
    kBoosterStripeDots,
    kBoosterColorDot,
    kBoosterCrayon,
    kBoosterBomb,
    kBoosterRocket,
    kBoosterSameColor,
};
inline constexpr int kBoosterCount = 7;
inline constexpr int kPreLevelBoosterCount = 3;

struct Booster {
    int id = 0;
    int unlockLevel = 1;
    int price = 100;
    std::string guideText_cn;
    std::string guideText_en;

    /// In the current language.
    const std::string& getGuideText() const;
};

/// The name under which a booster is reported to the analytics service; empty for an id that is none.
std::string_view boosterAnalyticsName(int id);
