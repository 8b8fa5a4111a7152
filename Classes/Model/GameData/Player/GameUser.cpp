#include "Model/GameData/Player/GameUser.h"

#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/SavedFields.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/core/Text.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;
using namespace zentar;

GameUser::GameUser() {
    auto& notifications = shared<NotificationCenter>();
    notifications.addObserver(this, kNotificationZTDateKitDidLoadServerTime,
                              [this](Object* date) { didReceiveServerTime(date); });
    notifications.addObserver(this, kNotificationZTDateKitLoadServerTimeFailed, [this] { requestServerTimeFailed(); });
}

GameUser::Records<LevelInfo>& GameUser::getLevelInfos() {
    m_levelInfos.try_emplace(1, 1);
    return m_levelInfos;
}

bool GameUser::hasPassed(int level) const {
    return m_levelInfos.contains(level) && m_levelInfos.at(level).stat == kLevelPassed;
}

void GameUser::addItemCount(int id, int count) {
    if (isBooster(id)) m_itemCounts[id - 1] += count;
}

template <class Self, class Visit>
void GameUser::forEachSavedField(Self& user, const Visit& visit) {
    visit("TotalCoins", user.totalCoins, 0);
    visit("TotalLives", user.totalLives, 0);
    visit("PlayingLevel", user.playingLevel, 0);
    visit("CurrentLevel", user.currentLevel, 1);
    visit("CurrentHeadLevel", user.currentHeadLevel, 1);
    visit.asInteger("GiftCoinSended", user.giftCoinSended, false);
    visit.asInteger("GiftContinueSended", user.giftContinueSended, false);
    visit.asInteger("FirstStartGameMarker", user.firstStartGameMarker, true);
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        visit(format("PreItem%dCount", i + 1), user.m_itemCounts[i], 0);
        visit(format("PreItem%dChecked", i + 1), user.m_preItemChecked[i], false);
    }
    for (int i = kPreLevelBoosterCount; i < kBoosterCount; ++i)
        visit(format("Item%dCount", i - kPreLevelBoosterCount + 1), user.m_itemCounts[i], 0);
    visit("FirstVideoGift", user.firstVideoGift, false);
    visit("VideoAvailableCount", user.videoAvailableCount, 0);
    visit("Recharged", user.recharged, false);
    visit("LastVideoRewardTime", user.lastVideoRewardTime, 0);
    visit("ShareGiftSended", user.shareGiftSended, false);
    visit("InviteGiftSended", user.inviteGiftSended, false);
    visit("ChallengeItemGuideed", user.challengeItemGuideed, false);
    visit("LastRefreshActivityCountsTime", user.lastRefreshActivityCountsTime, 0);
    visit("ReviveTime", user.reviveTime, 0);
    visit("LastDailyRewardTime", user.lastDailyRewardTime, 0);
    visit("DailyRewardStep", user.dailyRewardStep, 0);

    visit("LevelInfos", user.m_levelInfos);
    visit("GuideMarkerDic", user.guideMarkerDic);
    visit("OutGuideMarkerDic", user.outGuideMarkerDic);
    visit("ChallengePopedDic", user.challengePopedDic);
    visit("ChallengeInfos", user.m_challengeInfos);
    visit("ActivityTaskInfos", user.m_taskInfos);
    visit("ActivityBoxInfos", user.m_boxInfos);
    visit("ActivityTargetCounts", user.m_targetCounts);
}

void GameUser::encodeWithCoder(ZTCoder& coder) const {
    forEachSavedField(*this, SavedFieldWriter(coder));
}

void GameUser::initWithCoder(const ZTCoder& coder) {
    forEachSavedField(*this, SavedFieldReader(coder));
    unlockLevelAfterPassed();
    refreshTodayActivityTasks();
}

/// A player who had passed the last level of an earlier release finds the next one open.
void GameUser::unlockLevelAfterPassed() {
    if (!hasPassed(currentLevel) || currentLevel >= kLastLevel) return;
    showingLevel = ++currentLevel;
    m_levelInfos[currentLevel] = LevelInfo(currentLevel);
    ZTUmengHelper::setUserLevel(currentLevel);
}
