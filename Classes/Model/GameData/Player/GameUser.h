/// The player: coins, lives, boosters, progress, one-off gifts, and the state of everything on the calendar.
#pragma once

#include <map>
#include <optional>

#include "Model/GameData/Config/Booster.h"
#include "Model/GameData/Player/ActivityBoxInfo.h"
#include "Model/GameData/Player/ActivityTaskInfo.h"
#include "Model/GameData/Player/ChallengeInfo.h"
#include "Model/GameData/Player/LevelInfo.h"

inline constexpr int kFullLives = 5;
inline constexpr double kSecondsPerLife = 1800;
inline constexpr int kVideoGiftsPerDay = 5;
inline constexpr double kSecondsBetweenVideoGifts = 3600;
inline constexpr int kDailyBonusDays = 12;

enum class VideoStats { Disabled, Available, Waiting, NoneLeft, Loading };

/// Nothing here runs on a timer: the calendar moves when a screen asks. Times are seconds since 1970.
class GameUser final : public engine::Object, public zentar::ZTCoding {
public:
    template <class Record>
    using Records = std::map<int, Record>;

    GameUser();

    // Levels. One without a record is locked.
    /// Unlocks level 1 if need be.
    Records<LevelInfo>& getLevelInfos();
    LevelInfo* getLevelInfo(int level) { return find(m_levelInfos, level); }
    bool hasPassed(int level) const;

    // Boosters, by their id; any other id has no stock and takes none.
    int getItemCount(int id) const { return isBooster(id) ? m_itemCounts[id - 1] : 0; }
    void addItemCount(int id, int count);
    /// Whether one of the first three is chosen for the level being started; no other can be.
    bool getPreItemChecked(int id) const { return isPreLevelBooster(id) && m_preItemChecked[id - 1]; }
    void setPreItemChecked(int id, bool checked) {
        if (isPreLevelBooster(id)) m_preItemChecked[id - 1] = checked;
    }

    // Lives.
    /// Credits the lives that have come back, and gives the seconds to the next one; nothing when they are full.
    std::optional<double> regainLives();
    /// Takes one life, and saves.
    void spendLife();

    // The video gift.
    VideoStats checkVideoStats();
    void refreshVideoAvailableCount();
    double getTimeFromLastVideo() const;
    /// Notes that a gift was taken, and saves.
    void takeVideoGift();

    // The daily bonus, on the server's clock.
    double getCurrentServerTime() const;
    bool canCollectDailyBonus() const;
    /// Starts the cycle again after a missed day.
    void checkDailyBonusStep();
    /// Pays the day, drawing a lucky one first, moves the cycle on and saves. Gives the day as it was paid.
    DailyBonusCfg claimDailyBonus();
    void didReceiveServerTime(engine::Object* date);
    void requestServerTimeFailed() { didLoadServerTime = false; }

    // Challenges.
    Records<ChallengeInfo>& getChallengeInfos() { return m_challengeInfos; }
    ChallengeInfo* getChallengeInfo(int id) { return find(m_challengeInfos, id); }
    /// Squares the records with the configuration, the player's level and the time, and saves.
    void refreshChallengeInfoes();
    void refreshChallengeStatsByTime();

    // Daily missions and their chests.
    Records<ActivityTaskInfo>& getActivityTaskInfos() { return m_taskInfos; }
    ActivityTaskInfo* getActivityTaskInfo(int id) { return find(m_taskInfos, id); }
    Records<ActivityBoxInfo>& getActivityBoxInfos() { return m_boxInfos; }
    ActivityBoxInfo* getActivityBoxInfo(int id) { return find(m_boxInfos, id); }
    /// On a new day, clears the counters and refills the chests.
    void refreshActivityTargetCounts();
    /// Brings every mission up to today, and saves.
    void refreshTodayActivityTasks();
    int getActivityTargetCounts(ActivityTaskType type);
    void setActivityTargetCounts(ActivityTaskType type, int value);
    void addActivityTargetCounts(ActivityTaskType type, int more = 1) {
        setActivityTargetCounts(type, getActivityTargetCounts(type) + more);
    }
    /// The first tier of the type that is not claimed, or its last; null when there is none.
    ActivityTaskInfo* getCurrentActivityTask(ActivityTaskType type);
    int getActivityTargetNums(ActivityTaskType type);
    DotType getCurrentActivityTaskCollectType() const;
    /// The points of the missions claimed today.
    int getCurrentActivity() const;

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

    int totalCoins = 0;
    /// Gifts and purchases may raise them above full.
    int totalLives = kFullLives;
    /// From when lost lives are regained.
    double reviveTime = 0;
    int playingLevel = 0;
    /// The highest that is unlocked.
    int currentLevel = 1;
    /// Where the player's head stands on the map.
    int currentHeadLevel = 1;

    /// By level: how far its tutorial has come.
    std::map<int, int> guideMarkerDic;
    /// By level: whether the booster that it unlocks has been introduced.
    std::map<int, bool> outGuideMarkerDic;
    /// By challenge: the map has announced it.
    std::map<int, int> challengePopedDic;
    bool challengeItemGuideed = false;
    /// The very first start has not yet gone straight into level 1.
    bool firstStartGameMarker = true;

    bool giftCoinSended = false;
    bool giftContinueSended = false;
    bool shareGiftSended = false;
    bool inviteGiftSended = false;
    /// Has bought something.
    bool recharged = false;

    bool firstVideoGift = true;
    double lastVideoRewardTime = 0;
    int videoAvailableCount = kVideoGiftsPerDay;
    double lastDailyRewardTime = 0;
    int dailyRewardStep = 0;
    double lastRefreshActivityCountsTime = 0;

    // Not saved.
    /// A newly unlocked level for the map to animate, and the level for it to open next; -1 for none.
    int showingLevel = -1;
    int nextLevel = -1;
    bool didLoadServerTime = false;
    /// The local clock less the server's.
    double localTimeOffset = 0;

private:
    static bool isBooster(int id) { return id >= 1 && id <= kBoosterCount; }
    static bool isPreLevelBooster(int id) { return id >= 1 && id <= kPreLevelBoosterCount; }
    template <class Record>
    static Record* find(Records<Record>& records, int id) {
        const auto record = records.find(id);
        return record == records.end() ? nullptr : &record->second;
    }
    /// The saved fields, as `SavedFields.h` lists them.
    template <class Self, class Visit>
    static void forEachSavedField(Self& user, const Visit& visit);

    void unlockLevelAfterPassed();

    std::array<int, kBoosterCount> m_itemCounts{3, 3, 3, 3, 3, 3, 3};
    std::array<bool, kPreLevelBoosterCount> m_preItemChecked{};
    Records<LevelInfo> m_levelInfos;
    Records<ChallengeInfo> m_challengeInfos;
    Records<ActivityTaskInfo> m_taskInfos;
    Records<ActivityBoxInfo> m_boxInfos;
    std::map<int, int> m_targetCounts;
};
