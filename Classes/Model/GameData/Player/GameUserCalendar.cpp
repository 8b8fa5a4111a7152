// The rules of GameUser that run on a clock: lives, the video gift, the daily bonus, challenges and daily missions.

#include <algorithm>
#include <cmath>

#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/GameUser.h"
#include "Model/GameData/Player/LocalTime.h"
#include "ZTKit/Date/ZTDate.h"
#include "ZTKit/Date/ZTDateKitHelper.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Platform/ZTUmengHelper.h"

using namespace zentar;

// Works out the regained lives from the time passed since m_reviveTime. With 2 lives and 4000
// seconds gone, two periods of 1800 give 4 lives, the start moves on by 3600, and 1400 seconds
// remain.
std::optional<double> GameUser::regainLives() {
    if (m_totalLives >= kFullLives) return std::nullopt;
    // Zero means that no start was noted, so the wait begins now instead of counting from 1970.
    if (m_reviveTime == 0) m_reviveTime = localNow();
    // A clock set back behind the start counts as no time passed.
    const double elapsed = std::max(0.0, localNow() - m_reviveTime);
    const double regained = std::floor(elapsed / kSecondsPerLife);
    // Compared as doubles before the cast below, so a very long absence cannot overflow an int.
    if (m_totalLives + regained >= kFullLives) {
        m_totalLives = kFullLives;
        return std::nullopt;
    }
    m_totalLives = static_cast<int>(m_totalLives + regained);
    // Moves on by whole periods only, which keeps the part of the next life already waited for.
    m_reviveTime += regained * kSecondsPerLife;
    return (regained + 1) * kSecondsPerLife - elapsed;
}

void GameUser::spendLife() {
    // Only the step down from exactly full starts the wait. Below full it is already running and a
    // restart would lose progress; going from 7 to 6 leaves nothing to regain.
    if (m_totalLives == kFullLives) m_reviveTime = localNow();
    m_totalLives = engine::saturatedDifference(m_totalLives, 1);
    DataSource::saveDataSource();
}

VideoStats GameUser::checkVideoStats() {
    if (ZTUmengHelper::getConfigParams("VideoAdEnable") == "0") return VideoStats::Disabled;
    // Must come before the count is read, or yesterday's empty stock would still give NoneLeft.
    refreshVideoAvailableCount();
    if (m_videoAvailableCount <= 0) return VideoStats::NoneLeft;
    if (getTimeFromLastVideo() < kSecondsBetweenVideoGifts) return VideoStats::Waiting;
    return ZTAdController::isVideoAdAvailable() ? VideoStats::Available : VideoStats::Loading;
}

void GameUser::refreshVideoAvailableCount() {
    // A last gift dated ahead of the local clock refills nothing.
    if (getTimeFromLastVideo() > 0 && !isToday(m_lastVideoRewardTime)) m_videoAvailableCount = kVideoGiftsPerDay;
}

double GameUser::getTimeFromLastVideo() const {
    return localNow() - m_lastVideoRewardTime;
}

void GameUser::takeVideoGift() {
    // Midnight may have passed during the video; once the gift is dated today, the new day could not be told.
    refreshVideoAvailableCount();
    m_lastVideoRewardTime = localNow();
    // An empty stock from yesterday has been refilled to 5 by now, so it ends at 4.
    m_videoAvailableCount = engine::saturatedDifference(m_videoAvailableCount, 1);
    m_firstVideoGift = false;
    DataSource::saveDataSource();
}

double GameUser::getCurrentServerTime() const {
    // The offset is local less server time: local 1000 against server 940 gives 60, so local 1100
    // reads as 1040. Until a server time arrives the offset is 0.
    return localNow() - m_localTimeOffset;
}

void GameUser::didReceiveServerTime(engine::Object* date) {
    const auto* serverTime = dynamic_cast<const ZTBoxedDate*>(date);
    // A null or another kind of object leaves the earlier offset and flag as they were.
    if (!serverTime) return;
    m_localTimeOffset = localNow() - serverTime->value().getSecondsSince1970();
    m_didLoadServerTime = true;
}

bool GameUser::canCollectDailyBonus() const {
    // Counts elapsed time since the last claim, not calendar dates.
    return m_didLoadServerTime && !ZTDateKitHelper::sharedDateKitHelper().isLoadingServerTime() &&
           getCurrentServerTime() - m_lastDailyRewardTime > kSecondsPerDay;
}

void GameUser::checkDailyBonusStep() {
    // A claim 30 hours after the last keeps the cycle going; one after 49 hours starts it again. A
    // step outside 0 to 11, which a save may hold, also goes back to 0.
    const bool missedADay =
        m_lastDailyRewardTime <= 0 || getCurrentServerTime() - m_lastDailyRewardTime > 2 * kSecondsPerDay;
    if (missedADay || m_dailyRewardStep < 0 || m_dailyRewardStep >= kDailyBonusDays) m_dailyRewardStep = 0;
}

DailyBonusCfg GameUser::claimDailyBonus() {
    const DailyBonusCfg* configured = GameConfig::sharedInstance().getDailyBonusCfg(m_dailyRewardStep);
    // Works on a copy, so the lucky draw does not touch the shared configuration.
    DailyBonusCfg day = configured ? *configured : DailyBonusCfg{};
    day.randomLuckyGift();
    if (day.getGiftType() == kDailyBonusCoins) addTotalCoins(day.getGiftNumber());
    if (day.getGiftType() == kDailyBonusLives) addTotalLives(day.getGiftNumber());
    m_lastDailyRewardTime = getCurrentServerTime();
    m_dailyRewardStep = engine::saturatedSum(m_dailyRewardStep, 1);
    // After step 11 the cycle returns to 0.
    if (m_dailyRewardStep >= kDailyBonusDays) m_dailyRewardStep = 0;
    DataSource::saveDataSource();
    return day;
}

void GameUser::refreshChallengeInfoes() {
    const auto& challenges = GameConfig::sharedInstance().getChallengeCfgs();
    // Drops the records of challenges that are no longer configured.
    std::erase_if(m_challengeInfos, [&challenges](const auto& record) { return !challenges.contains(record.first); });

    // Passing the last level unlocks none, yet must complete the last challenge.
    const int reached = m_currentLevel == kLastLevel && hasPassed(kLastLevel) ? kLastLevel + 1 : m_currentLevel;
    for (const auto& [id, cfg] : challenges) {
        if (ChallengeInfo* info = getChallengeInfo(id))
            info->refreshByLevel(cfg, reached);
        else
            m_challengeInfos[id] = ChallengeInfo::firstSight(cfg, reached);
    }
    // Runs after the level pass, so a challenge completed by level is no longer open and cannot
    // fail for lateness.
    refreshChallengeStatsByTime();
    DataSource::saveDataSource();
}

void GameUser::refreshChallengeStatsByTime() {
    for (auto& [id, info] : m_challengeInfos) info.refreshByTime();
}

void GameUser::refreshActivityTargetCounts() {
    // The date noted at the end makes this work happen once a day, so getters can call it freely.
    if (isToday(m_lastRefreshActivityCountsTime)) return;
    m_targetCounts.clear();
    if (m_boxInfos.empty())
        for (int id = 1; id <= std::ssize(kActivityBoxPoints); ++id) m_boxInfos[id].setID(id);
    for (auto& [id, box] : m_boxInfos) box.reset();
    m_lastRefreshActivityCountsTime = localNow();
}

void GameUser::refreshTodayActivityTasks() {
    refreshActivityTargetCounts();
    for (const auto& [id, cfg] : GameConfig::sharedInstance().getActivityTaskCfgs()) {
        // Must be read before the indexing below, which inserts the missing record.
        const bool isNew = !m_taskInfos.contains(id);
        ActivityTaskInfo& task = m_taskInfos[id];
        task.setID(id);
        const bool isStale = !isNew && !isToday(task.getStartTime());
        if (isNew || isStale) task.restart();
        // Not `ActivityTaskInfo::refreshStats`, which asks the shared DataSource: loading runs this while that is being
        // built.
        if (!isStale && task.getStatus() == ActivityTaskStatusRunning &&
            getActivityTargetCounts(cfg.getType()) >= cfg.getTargetNum())
            task.setStatus(ActivityTaskStatusCompleted);
    }
    DataSource::saveDataSource();
}

int GameUser::getActivityTargetCounts(ActivityTaskType type) {
    // Comes first so that a count from yesterday is never returned.
    refreshActivityTargetCounts();
    return m_targetCounts.contains(type) ? m_targetCounts[type] : 0;
}

void GameUser::setActivityTargetCounts(ActivityTaskType type, int value) {
    const int before = getActivityTargetCounts(type);
    m_targetCounts[type] = value;
    for (const auto& [id, task] : m_taskInfos) {
        const ActivityTaskCfg* cfg = task.getCfg();
        // Reports only the change that crosses the target: for a target of 10, going from 8 to 12
        // reports, and from 12 to 15 does not.
        if (cfg && cfg->getType() == type && before < cfg->getTargetNum() && cfg->getTargetNum() <= value)
            task.report("Completed");
    }
}

ActivityTaskInfo* GameUser::getCurrentActivityTask(ActivityTaskType type) {
    // The map is ordered by id, so the tiers are searched in turn. With tier 1 claimed, tier 2 is
    // given; the last tier is given even when claimed.
    for (int tier = 1; tier <= kActivityTierCount; ++tier) {
        for (auto& [id, task] : m_taskInfos) {
            const ActivityTaskCfg* cfg = task.getCfg();
            if (!cfg || cfg->getType() != type || cfg->getLevel() != tier) continue;
            if (task.getStatus() != ActivityTaskStatusClaimed || tier == kActivityTierCount) return &task;
        }
    }
    return nullptr;
}

int GameUser::getActivityTargetNums(ActivityTaskType type) {
    const ActivityTaskInfo* task = getCurrentActivityTask(type);
    // The configuration needs no null check, as getCurrentActivityTask returns only missions that
    // have one.
    return task ? task->getCfg()->getTargetNum() : 0;
}

DotType GameUser::getCurrentActivityTaskCollectType() const {
    for (const auto& [id, task] : m_taskInfos)
        if (task.getCollectTypes() != kDotNone) return task.getCollectTypes();
    return kDotNone;
}

// Does not check the day itself; refreshTodayActivityTasks is what restarts missions from earlier
// days.
int GameUser::getCurrentActivity() const {
    int points = 0;
    for (const auto& [id, task] : m_taskInfos)
        if (task.getStatus() == ActivityTaskStatusClaimed && task.getCfg())
            points += task.getCfg()->getActivityReward();
    return points;
}
