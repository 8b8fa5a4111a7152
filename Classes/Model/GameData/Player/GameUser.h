/// The player: coins, lives, boosters, progress, one-off gifts, and the state of everything on the calendar.
#pragma once

#include <map>
#include <optional>

#include "Model/GameData/Config/Booster.h"
#include "Model/GameData/Player/ActivityBoxInfo.h"
#include "Model/GameData/Player/ActivityTaskInfo.h"
#include "Model/GameData/Player/ChallengeInfo.h"
#include "Model/GameData/Player/LevelInfo.h"
#include "engine/core/Saturate.h"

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

    // Boosters, by their id; any other id has no stock and takes none. A stock stops at an int's limits.
    int getItemCount(int id) const { return isBooster(id) ? m_itemCounts[id - 1] : 0; }
    void addItemCount(int id, int count);
    /// Whether one of the first three is chosen for the level being started; no other can be.
    bool getPreItemChecked(int id) const { return isPreLevelBooster(id) && m_preItemChecked[id - 1]; }
    void setPreItemChecked(int id, bool checked) {
        if (isPreLevelBooster(id)) m_preItemChecked[id - 1] = checked;
    }

    // Coins and lives. A count that is changed by an amount stops at an int's limits instead of wrapping round, as
    // a save may hold any int; nothing else bounds it. None of these saves.
    void addTotalCoins(int coins) { m_totalCoins = engine::saturatedSum(m_totalCoins, coins); }
    void spendTotalCoins(int coins) { m_totalCoins = engine::saturatedDifference(m_totalCoins, coins); }
    void addTotalLives(int lives) { m_totalLives = engine::saturatedSum(m_totalLives, lives); }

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
    void requestServerTimeFailed() { m_didLoadServerTime = false; }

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
        setActivityTargetCounts(type, engine::saturatedSum(getActivityTargetCounts(type), more));
    }
    /// The first tier of the type that is not claimed, or its last; null when there is none.
    ActivityTaskInfo* getCurrentActivityTask(ActivityTaskType type);
    int getActivityTargetNums(ActivityTaskType type);
    DotType getCurrentActivityTaskCollectType() const;
    /// The points of the missions claimed today.
    int getCurrentActivity() const;

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

    // The saved fields, and the few that last only for the run.
    int getTotalCoins() const { return m_totalCoins; }
    void setTotalCoins(int coins) { m_totalCoins = coins; }
    int getTotalLives() const { return m_totalLives; }
    void setTotalLives(int lives) { m_totalLives = lives; }
    int getPlayingLevel() const { return m_playingLevel; }
    void setPlayingLevel(int level) { m_playingLevel = level; }
    int getCurrentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int level) { m_currentLevel = level; }
    int getPreItem1Count() const { return m_itemCounts[0]; }
    void setPreItem1Count(int count) { m_itemCounts[0] = count; }
    int getPreItem2Count() const { return m_itemCounts[1]; }
    void setPreItem2Count(int count) { m_itemCounts[1] = count; }
    int getPreItem3Count() const { return m_itemCounts[2]; }
    void setPreItem3Count(int count) { m_itemCounts[2] = count; }
    int getItem1Count() const { return m_itemCounts[3]; }
    void setItem1Count(int count) { m_itemCounts[3] = count; }
    int getItem2Count() const { return m_itemCounts[4]; }
    void setItem2Count(int count) { m_itemCounts[4] = count; }
    int getItem3Count() const { return m_itemCounts[5]; }
    void setItem3Count(int count) { m_itemCounts[5] = count; }
    int getItem4Count() const { return m_itemCounts[6]; }
    void setItem4Count(int count) { m_itemCounts[6] = count; }
    double getReviveTime() const { return m_reviveTime; }
    void setReviveTime(double time) { m_reviveTime = time; }
    bool getPreItem1Checked() const { return m_preItemChecked[0]; }
    void setPreItem1Checked(bool checked) { m_preItemChecked[0] = checked; }
    bool getPreItem2Checked() const { return m_preItemChecked[1]; }
    void setPreItem2Checked(bool checked) { m_preItemChecked[1] = checked; }
    bool getPreItem3Checked() const { return m_preItemChecked[2]; }
    void setPreItem3Checked(bool checked) { m_preItemChecked[2] = checked; }
    int getShowingLevel() const { return m_showingLevel; }
    void setShowingLevel(int level) { m_showingLevel = level; }
    int getNextLevel() const { return m_nextLevel; }
    void setNextLevel(int level) { m_nextLevel = level; }
    int getCurrentHeadLevel() const { return m_currentHeadLevel; }
    void setCurrentHeadLevel(int level) { m_currentHeadLevel = level; }
    std::map<int, int>& getGuideMarkerDic() { return m_guideMarkerDic; }
    std::map<int, bool>& getOutGuideMarkerDic() { return m_outGuideMarkerDic; }
    std::map<int, int>& getChallengePopedDic() { return m_challengePopedDic; }
    bool getGiftCoinSended() const { return m_giftCoinSended; }
    void setGiftCoinSended(bool sent) { m_giftCoinSended = sent; }
    bool getGiftContinueSended() const { return m_giftContinueSended; }
    void setGiftContinueSended(bool sent) { m_giftContinueSended = sent; }
    bool getFirstStartGameMarker() const { return m_firstStartGameMarker; }
    void setFirstStartGameMarker(bool first) { m_firstStartGameMarker = first; }
    bool getShareGiftSended() const { return m_shareGiftSended; }
    void setShareGiftSended(bool sent) { m_shareGiftSended = sent; }
    bool getInviteGiftSended() const { return m_inviteGiftSended; }
    void setInviteGiftSended(bool sent) { m_inviteGiftSended = sent; }
    bool getFirstVideoGift() const { return m_firstVideoGift; }
    void setFirstVideoGift(bool first) { m_firstVideoGift = first; }
    double getLastVideoRewardTime() const { return m_lastVideoRewardTime; }
    void setLastVideoRewardTime(double time) { m_lastVideoRewardTime = time; }
    bool getRecharged() const { return m_recharged; }
    void setRecharged(bool recharged) { m_recharged = recharged; }
    int getVideoAvailableCount() const { return m_videoAvailableCount; }
    void setVideoAvailableCount(int count) { m_videoAvailableCount = count; }
    bool getDidLoadServerTime() const { return m_didLoadServerTime; }
    void setDidLoadServerTime(bool loaded) { m_didLoadServerTime = loaded; }
    double getLocalTimeOffset() const { return m_localTimeOffset; }
    void setLocalTimeOffset(double offset) { m_localTimeOffset = offset; }
    double getLastDailyRewardTime() const { return m_lastDailyRewardTime; }
    void setLastDailyRewardTime(double time) { m_lastDailyRewardTime = time; }
    int getDailyRewardStep() const { return m_dailyRewardStep; }
    void setDailyRewardStep(int step) { m_dailyRewardStep = step; }
    bool getChallengeItemGuideed() const { return m_challengeItemGuideed; }
    void setChallengeItemGuideed(bool shown) { m_challengeItemGuideed = shown; }
    double getLastRefreshActivityCountsTime() const { return m_lastRefreshActivityCountsTime; }
    void setLastRefreshActivityCountsTime(double time) { m_lastRefreshActivityCountsTime = time; }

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

    int m_totalCoins = 0;
    /// Gifts and purchases may raise them above full.
    int m_totalLives = kFullLives;
    /// From when lost lives are regained.
    double m_reviveTime = 0;
    int m_playingLevel = 0;
    /// The highest that is unlocked.
    int m_currentLevel = 1;
    /// Where the player's head stands on the map.
    int m_currentHeadLevel = 1;

    /// By level: how far its tutorial has come.
    std::map<int, int> m_guideMarkerDic;
    /// By level: whether the booster that it unlocks has been introduced.
    std::map<int, bool> m_outGuideMarkerDic;
    /// By challenge: the map has announced it.
    std::map<int, int> m_challengePopedDic;
    bool m_challengeItemGuideed = false;
    /// The very first start has not yet gone straight into level 1.
    bool m_firstStartGameMarker = true;

    bool m_giftCoinSended = false;
    bool m_giftContinueSended = false;
    bool m_shareGiftSended = false;
    bool m_inviteGiftSended = false;
    /// Has bought something.
    bool m_recharged = false;

    bool m_firstVideoGift = true;
    double m_lastVideoRewardTime = 0;
    int m_videoAvailableCount = kVideoGiftsPerDay;
    double m_lastDailyRewardTime = 0;
    int m_dailyRewardStep = 0;
    double m_lastRefreshActivityCountsTime = 0;

    // Not saved.
    /// A newly unlocked level for the map to animate, and the level for it to open next; -1 for none.
    int m_showingLevel = -1;
    int m_nextLevel = -1;
    bool m_didLoadServerTime = false;
    /// The local clock less the server's.
    double m_localTimeOffset = 0;

    std::array<int, kBoosterCount> m_itemCounts{3, 3, 3, 3, 3, 3, 3};
    std::array<bool, kPreLevelBoosterCount> m_preItemChecked{};
    Records<LevelInfo> m_levelInfos;
    Records<ChallengeInfo> m_challengeInfos;
    Records<ActivityTaskInfo> m_taskInfos;
    Records<ActivityBoxInfo> m_boxInfos;
    std::map<int, int> m_targetCounts;
};
