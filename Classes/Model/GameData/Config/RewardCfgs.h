/// The rows of the calendar's tables: daily bonus, challenges, daily missions and chests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"

enum DailyBonusType : int { kDailyBonusCoins = 1, kDailyBonusLives, kDailyBonusLucky };

class DailyGiftCfg {
public:
    DailyGiftCfg() = default;
    DailyGiftCfg(DailyBonusType type, int min, int max) : m_type(type), m_min(min), m_max(max) {}

    DailyBonusType getType() const { return m_type; }
    void setType(DailyBonusType type) { m_type = type; }
    int getMin() const { return m_min; }
    void setMin(int min) { m_min = min; }
    int getMax() const { return m_max; }
    void setMax(int max) { m_max = max; }

private:
    DailyBonusType m_type = kDailyBonusCoins;
    int m_min = 0;
    int m_max = 0;
};

/// One day of the cycle. A lucky day is drawn on a copy.
class DailyBonusCfg {
public:
    static DailyBonusCfg create(const engine::Dictionary& row);

    const std::string& getIconName() const { return m_iconName; }
    DailyBonusType getBonusType() const { return m_bonusType; }
    int getNumber() const { return m_number; }
    const std::vector<DailyGiftCfg>& getLuckyArray() const { return m_luckyArray; }

    /// Draws one of a lucky day's choices, and its amount.
    void randomLuckyGift();
    DailyBonusType getGiftType() const { return m_bonusType == kDailyBonusLucky ? m_giftType : m_bonusType; }
    int getGiftNumber() const { return m_bonusType == kDailyBonusLucky ? m_giftNumber : m_number; }

private:
    std::string m_iconName;
    DailyBonusType m_bonusType = kDailyBonusCoins;
    int m_number = 0;
    std::vector<DailyGiftCfg> m_luckyArray;
    DailyBonusType m_giftType = kDailyBonusCoins;
    int m_giftNumber = 0;
};

enum ChallengeBonusType : int { kChallengeBonusCoins = 1, kChallengeBonusLives, kChallengeBonusItem };

class ChallengeBounsCfg {
public:
    ChallengeBonusType getType() const { return m_type; }
    void setType(ChallengeBonusType type) { m_type = type; }
    int getNum() const { return m_num; }
    void setNum(int num) { m_num = num; }
    int getItemID() const { return m_itemID; }
    void setItemID(int id) { m_itemID = id; }

private:
    ChallengeBonusType m_type{};
    int m_num = 0;
    int m_itemID = 0;
};

/// Pass the levels from start to end within the seconds.
class ChallengeCfg {
public:
    static ChallengeCfg create(const engine::Dictionary& row);

    int getID() const { return m_id; }
    int getStartLevel() const { return m_startLevel; }
    int getEndLevel() const { return m_endLevel; }
    int getSeconds() const { return m_seconds; }
    const std::vector<ChallengeBounsCfg>& getBounsArray() const { return m_bounsArray; }
    void setBounsArray(std::vector<ChallengeBounsCfg> rewards) { m_bounsArray = std::move(rewards); }

private:
    int m_id = 0;
    int m_startLevel = 1;
    int m_endLevel = 107;
    int m_seconds = 0;
    std::vector<ChallengeBounsCfg> m_bounsArray;
};

enum ActivityTaskType : int {
    ActivityTaskTypeWinLevels = 1,
    ActivityTaskTypeEarnStars,
    ActivityTaskTypeUnlockLevels,
    ActivityTaskTypeCollectColor,
    ActivityTaskTypeUseBoosters,
    ActivityTaskTypeMakeSpecialDots,
    ActivityTaskTypeWatchVideos,
    ActivityTaskTypePlayLevels,
};

inline constexpr int kActivityTierCount = 3;

class ActivityTaskCfg {
public:
    static ActivityTaskCfg create(const engine::Dictionary& row);

    int getID() const { return m_id; }
    /// The tier within its type.
    int getLevel() const { return m_level; }
    ActivityTaskType getType() const { return m_type; }
    int getTargetNum() const { return m_targetNum; }
    int getActivityReward() const { return m_activityReward; }
    /// The second parts follow the colour's name in a mission that has one.
    const std::string& getDesen() const { return m_desen; }
    const std::string& getDesen1() const { return m_desen1; }
    const std::string& getDescn() const { return m_descn; }
    const std::string& getDescn1() const { return m_descn1; }

private:
    int m_id = 0;
    int m_level = 1;
    ActivityTaskType m_type{};
    int m_targetNum = 0;
    int m_activityReward = 0;
    std::string m_desen, m_desen1, m_descn, m_descn1;
};

/// A chest's prize is a booster by its id, or one of these.
inline constexpr int kActivityBonusCoins = 8;
inline constexpr int kActivityBonusLives = 9;

class ActivityBonusItem {
public:
    ActivityBonusItem(int type, int number, double gailv) : m_type(type), m_number(number), m_gailv(gailv) {}

    int getType() const { return m_type; }
    int getNumber() const { return m_number; }
    /// The weight in a draw.
    double getGailv() const { return m_gailv; }

private:
    int m_type = 0;
    int m_number = 0;
    double m_gailv = 0;
};

class ActivityBoxCfg {
public:
    /// So many of the prizes that are left, from the cheapest up, share this chance.
    struct Band {
        int count = 0;
        float chance = 0;
    };
    /// Group key and the number of draws from it, in the table's order, which is the order of the draws.
    using RandomNumDic = std::vector<std::pair<std::string, int>>;

    static ActivityBoxCfg create(const engine::Dictionary& row);

    int getID() const { return m_id; }
    const std::vector<ActivityBonusItem>& getNoRandomArray() const { return m_noRandomArray; }
    const RandomNumDic& getRandomNumDic() const { return m_randomNumDic; }
    /// The candidates of each group key that has draws.
    const std::map<std::string, std::vector<ActivityBonusItem>>& getRandomBonusDic() const { return m_randomBonusDic; }
    /// By the opening's number, from 1.
    const std::map<int, int>& getCostDic() const { return m_costDic; }
    const std::map<int, std::vector<Band>>& getGroupsDic() const { return m_groupsDic; }

private:
    int m_id = 0;
    std::vector<ActivityBonusItem> m_noRandomArray;
    RandomNumDic m_randomNumDic;
    std::map<std::string, std::vector<ActivityBonusItem>> m_randomBonusDic;
    std::map<int, int> m_costDic;
    std::map<int, std::vector<Band>> m_groupsDic;
};
