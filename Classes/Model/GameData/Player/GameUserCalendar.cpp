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

std::optional<double> GameUser::regainLives() {
    if (totalLives >= kFullLives) return std::nullopt;
    if (reviveTime == 0) reviveTime = localNow();
    const double elapsed = std::max(0.0, localNow() - reviveTime);
    const double regained = std::floor(elapsed / kSecondsPerLife);
    if (totalLives + regained >= kFullLives) {
        totalLives = kFullLives;
        return std::nullopt;
    }
    totalLives = static_cast<int>(totalLives + regained);
    reviveTime += regained * kSecondsPerLife;
    return (regained + 1) * kSecondsPerLife - elapsed;
}

void GameUser::spendLife() {
    if (totalLives == kFullLives) reviveTime = localNow();
    --totalLives;
    DataSource::saveDataSource();
}

VideoStats GameUser::checkVideoStats() {
    if (ZTUmengHelper::getConfigParams("VideoAdEnable") == "0") return VideoStats::Disabled;
    refreshVideoAvailableCount();
    if (videoAvailableCount <= 0) return VideoStats::NoneLeft;
    if (getTimeFromLastVideo() < kSecondsBetweenVideoGifts) return VideoStats::Waiting;
    return ZTAdController::isVideoAdAvailable() ? VideoStats::Available : VideoStats::Loading;
}

void GameUser::refreshVideoAvailableCount() {
    if (getTimeFromLastVideo() > 0 && !isToday(lastVideoRewardTime)) videoAvailableCount = kVideoGiftsPerDay;
}

double GameUser::getTimeFromLastVideo() const {
    return localNow() - lastVideoRewardTime;
}

void GameUser::takeVideoGift() {
    // Midnight may have passed during the video; once the gift is dated today, the new day could not be told.
    refreshVideoAvailableCount();
    lastVideoRewardTime = localNow();
    --videoAvailableCount;
    firstVideoGift = false;
    DataSource::saveDataSource();
}

double GameUser::getCurrentServerTime() const {
    return localNow() - localTimeOffset;
}

void GameUser::didReceiveServerTime(engine::Object* date) {
    const auto* serverTime = dynamic_cast<const ZTBoxedDate*>(date);
    if (!serverTime) return;
    localTimeOffset = localNow() - serverTime->value().getSecondsSince1970();
    didLoadServerTime = true;
}

bool GameUser::canCollectDailyBonus() const {
    return didLoadServerTime && !ZTDateKitHelper::sharedDateKitHelper().isLoadingServerTime() &&
           getCurrentServerTime() - lastDailyRewardTime > kSecondsPerDay;
}

void GameUser::checkDailyBonusStep() {
    const bool missedADay =
        lastDailyRewardTime <= 0 || getCurrentServerTime() - lastDailyRewardTime > 2 * kSecondsPerDay;
    if (missedADay || dailyRewardStep < 0 || dailyRewardStep >= kDailyBonusDays) dailyRewardStep = 0;
}

DailyBonusCfg GameUser::claimDailyBonus() {
    const DailyBonusCfg* configured = GameConfig::sharedInstance().getDailyBonusCfg(dailyRewardStep);
    DailyBonusCfg day = configured ? *configured : DailyBonusCfg{};
    day.randomLuckyGift();
    if (day.getGiftType() == kDailyBonusCoins) totalCoins += day.getGiftNumber();
    if (day.getGiftType() == kDailyBonusLives) totalLives += day.getGiftNumber();
    lastDailyRewardTime = getCurrentServerTime();
    if (++dailyRewardStep >= kDailyBonusDays) dailyRewardStep = 0;
    DataSource::saveDataSource();
    return day;
}

void GameUser::refreshChallengeInfoes() {
    const auto& challenges = GameConfig::sharedInstance().getChallengeCfgs();
    std::erase_if(m_challengeInfos, [&challenges](const auto& record) { return !challenges.contains(record.first); });

    // Passing the last level unlocks none, yet must complete the last challenge.
    const int reached = currentLevel == kLastLevel && hasPassed(kLastLevel) ? kLastLevel + 1 : currentLevel;
    for (const auto& [id, cfg] : challenges) {
        if (ChallengeInfo* info = getChallengeInfo(id))
            info->refreshByLevel(cfg, reached);
        else
            m_challengeInfos[id] = ChallengeInfo::firstSight(cfg, reached);
    }
    refreshChallengeStatsByTime();
    DataSource::saveDataSource();
}

void GameUser::refreshChallengeStatsByTime() {
    for (auto& [id, info] : m_challengeInfos) info.refreshByTime();
}

void GameUser::refreshActivityTargetCounts() {
    if (isToday(lastRefreshActivityCountsTime)) return;
    m_targetCounts.clear();
    if (m_boxInfos.empty())
        for (int id = 1; id <= std::ssize(kActivityBoxPoints); ++id) m_boxInfos[id].id = id;
    for (auto& [id, box] : m_boxInfos) box.reset();
    lastRefreshActivityCountsTime = localNow();
}

void GameUser::refreshTodayActivityTasks() {
    refreshActivityTargetCounts();
    for (const auto& [id, cfg] : GameConfig::sharedInstance().getActivityTaskCfgs()) {
        const bool isNew = !m_taskInfos.contains(id);
        ActivityTaskInfo& task = m_taskInfos[id];
        task.id = id;
        const bool isStale = !isNew && !isToday(task.startTime);
        if (isNew || isStale) task.restart();
        // Not `ActivityTaskInfo::refreshStats`, which asks the shared DataSource: loading runs this while that is being
        // built.
        if (!isStale && task.status == ActivityTaskStatusRunning && getActivityTargetCounts(cfg.type) >= cfg.targetNum)
            task.status = ActivityTaskStatusCompleted;
    }
    DataSource::saveDataSource();
}

int GameUser::getActivityTargetCounts(ActivityTaskType type) {
    refreshActivityTargetCounts();
    return m_targetCounts.contains(type) ? m_targetCounts[type] : 0;
}

void GameUser::setActivityTargetCounts(ActivityTaskType type, int value) {
    const int before = getActivityTargetCounts(type);
    m_targetCounts[type] = value;
    for (const auto& [id, task] : m_taskInfos) {
        const ActivityTaskCfg* cfg = task.getCfg();
        if (cfg && cfg->type == type && before < cfg->targetNum && cfg->targetNum <= value) task.report("Completed");
    }
}

ActivityTaskInfo* GameUser::getCurrentActivityTask(ActivityTaskType type) {
    for (int tier = 1; tier <= kActivityTierCount; ++tier) {
        for (auto& [id, task] : m_taskInfos) {
            const ActivityTaskCfg* cfg = task.getCfg();
            if (!cfg || cfg->type != type || cfg->level != tier) continue;
            if (task.status != ActivityTaskStatusClaimed || tier == kActivityTierCount) return &task;
        }
    }
    return nullptr;
}

int GameUser::getActivityTargetNums(ActivityTaskType type) {
    const ActivityTaskInfo* task = getCurrentActivityTask(type);
    return task ? task->getCfg()->targetNum : 0;
}

DotType GameUser::getCurrentActivityTaskCollectType() const {
    for (const auto& [id, task] : m_taskInfos)
        if (task.collectTypes != kDotNone) return task.collectTypes;
    return kDotNone;
}

int GameUser::getCurrentActivity() const {
    int points = 0;
    for (const auto& [id, task] : m_taskInfos)
        if (task.status == ActivityTaskStatusClaimed && task.getCfg()) points += task.getCfg()->activityReward;
    return points;
}
