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

class Booster {
public:
    explicit Booster(int id = 0) : m_id(id) {}

    int getID() const { return m_id; }
    int getUnlockLevel() const { return m_unlockLevel; }
    void setUnlockLevel(int level) { m_unlockLevel = level; }
    /// In coins.
    int getPrice() const { return m_price; }
    void setPrice(int coins) { m_price = coins; }
    const std::string& getGuideText_cn() const { return m_guideText_cn; }
    void setGuideText_cn(std::string text) { m_guideText_cn = std::move(text); }
    const std::string& getGuideText_en() const { return m_guideText_en; }
    void setGuideText_en(std::string text) { m_guideText_en = std::move(text); }

private:
    int m_id = 0;
    int m_unlockLevel = 1;
    int m_price = 100;
    std::string m_guideText_cn;
    std::string m_guideText_en;
};

/// The name under which a booster is reported to the analytics service; empty for an id that is none.
std::string_view boosterAnalyticsName(int id);
