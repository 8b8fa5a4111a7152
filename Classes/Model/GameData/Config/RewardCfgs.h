/// The rows of the calendar's tables: daily bonus, challenges, daily missions and chests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Dictionary.h"

enum DailyBonusType : int { kDailyBonusCoins = 1, kDailyBonusLives, kDailyBonusLucky };

struct DailyGiftCfg {
    DailyBonusType type = kDailyBonusCoins;
    int min = 0;
    int max = 0;
};

/// One day of the cycle. A lucky day is drawn on a copy.
struct DailyBonusCfg {
    static DailyBonusCfg create(const engine::Dictionary& row);

    /// Draws one of a lucky day's choices, and its amount.
    void randomLuckyGift();
    DailyBonusType getGiftType() const { return bonusType == kDailyBonusLucky ? giftType : bonusType; }
    int getGiftNumber() const { return bonusType == kDailyBonusLucky ? giftNumber : number; }

    std::string iconName;
    DailyBonusType bonusType = kDailyBonusCoins;
    int number = 0;
    std::vector<DailyGiftCfg> luckyArray;
    DailyBonusType giftType = kDailyBonusCoins;
    int giftNumber = 0;
};

enum ChallengeBonusType : int { kChallengeBonusCoins = 1, kChallengeBonusLives, kChallengeBonusItem };

struct ChallengeBounsCfg {
    ChallengeBonusType type{};
    int num = 0;
    int itemID = 0;
};

/// Pass the levels from start to end within the seconds.
struct ChallengeCfg {
    static ChallengeCfg create(const engine::Dictionary& row);

    int id = 0;
    int startLevel = 1;
    int endLevel = 107;
    int seconds = 0;
    std::vector<ChallengeBounsCfg> bounsArray;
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

struct ActivityTaskCfg {
    static ActivityTaskCfg create(const engine::Dictionary& row);

    int id = 0;
    /// The tier within its type.
    int level = 1;
    ActivityTaskType type{};
    int targetNum = 0;
    int activityReward = 0;
    /// The second parts follow the colour's name in a mission that has one.
    std::string desen, desen1, descn, descn1;
};

/// A chest's prize is a booster by its id, or one of these.
inline constexpr int kActivityBonusCoins = 8;
inline constexpr int kActivityBonusLives = 9;

struct ActivityBonusItem {
    int type = 0;
    int number = 0;
    /// The weight in a draw.
    double gailv = 0;
};

struct ActivityBoxCfg {
    struct RandomGroup {
        int draws = 0;
        std::vector<ActivityBonusItem> candidates;
    };
    /// So many of the prizes that are left, from the cheapest up, share this chance.
    struct Band {
        int count = 0;
        float chance = 0;
    };
    struct Opening {
        int cost = 0;
        std::vector<Band> groups;
    };

    static ActivityBoxCfg create(const engine::Dictionary& row);

    int id = 0;
    std::vector<ActivityBonusItem> noRandomArray;
    std::vector<RandomGroup> randomGroups;
    /// By the opening's number, from 1.
    std::map<int, Opening> openings;
};
