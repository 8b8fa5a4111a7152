/*
 * Keeps the player's stock and level records, and carries them to and from the save. Decoding
 * fills the fields first, then opens the level after a passed one, then brings the daily missions
 * up to date, as both later steps work on loaded records. The server time notifications subscribed
 * to at construction feed the daily bonus.
 */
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
    // The handlers capture this, so the object must stay at its address while they are registered.
    notifications.addObserver(this, kNotificationZTDateKitDidLoadServerTime,
                              [this](Object* date) { didReceiveServerTime(date); });
    notifications.addObserver(this, kNotificationZTDateKitLoadServerTimeFailed, [this] { requestServerTimeFailed(); });
}

GameUser::Records<LevelInfo>& GameUser::getLevelInfos() {
    // Inserts level 1 only when it is absent; an existing record keeps its progress.
    m_levelInfos.try_emplace(1, 1);
    return m_levelInfos;
}

bool GameUser::hasPassed(int level) const {
    // The check with contains comes first because at throws for a level without a record.
    return m_levelInfos.contains(level) && m_levelInfos.at(level).getStat() == kLevelPassed;
}

void GameUser::addItemCount(int id, int count) {
    // Ids start at 1 and the array at 0, so id 4 changes m_itemCounts[3], which is saved as
    // Item1Count.
    if (isBooster(id)) m_itemCounts[id - 1] = saturatedSum(m_itemCounts[id - 1], count);
}

// The values listed here are not always the members' initial ones: a new player starts with 5
// lives and 3 of each booster, while the list gives 0 for both.
template <class Self, class Visit>
void GameUser::forEachSavedField(Self& user, const Visit& visit) {
    visit("TotalCoins", user.m_totalCoins, 0);
    visit("TotalLives", user.m_totalLives, 0);
    visit("PlayingLevel", user.m_playingLevel, 0);
    visit("CurrentLevel", user.m_currentLevel, 1);
    visit("CurrentHeadLevel", user.m_currentHeadLevel, 1);
    // These three flags take the visitor's integer form, unlike the flags further down; choosing
    // it in the shared list keeps writing and reading alike.
    visit.asInteger("GiftCoinSended", user.m_giftCoinSended, false);
    visit.asInteger("GiftContinueSended", user.m_giftContinueSended, false);
    visit.asInteger("FirstStartGameMarker", user.m_firstStartGameMarker, true);
    visit("PreItem1Count", user.m_itemCounts[0], 0);
    visit("PreItem1Checked", user.m_preItemChecked[0], false);
    visit("PreItem2Count", user.m_itemCounts[1], 0);
    visit("PreItem2Checked", user.m_preItemChecked[1], false);
    visit("PreItem3Count", user.m_itemCounts[2], 0);
    visit("PreItem3Checked", user.m_preItemChecked[2], false);
    visit("Item1Count", user.m_itemCounts[3], 0);
    visit("Item2Count", user.m_itemCounts[4], 0);
    visit("Item3Count", user.m_itemCounts[5], 0);
    visit("Item4Count", user.m_itemCounts[6], 0);
    visit("FirstVideoGift", user.m_firstVideoGift, false);
    visit("VideoAvailableCount", user.m_videoAvailableCount, 0);
    visit("Recharged", user.m_recharged, false);
    visit("LastVideoRewardTime", user.m_lastVideoRewardTime, 0);
    visit("ShareGiftSended", user.m_shareGiftSended, false);
    visit("InviteGiftSended", user.m_inviteGiftSended, false);
    visit("ChallengeItemGuideed", user.m_challengeItemGuideed, false);
    visit("LastRefreshActivityCountsTime", user.m_lastRefreshActivityCountsTime, 0);
    visit("ReviveTime", user.m_reviveTime, 0);
    visit("LastDailyRewardTime", user.m_lastDailyRewardTime, 0);
    visit("DailyRewardStep", user.m_dailyRewardStep, 0);

    visit("LevelInfos", user.m_levelInfos, &LevelInfo::getLevel);
    visit("GuideMarkerDic", user.m_guideMarkerDic);
    visit("OutGuideMarkerDic", user.m_outGuideMarkerDic);
    visit("ChallengePopedDic", user.m_challengePopedDic);
    visit("ChallengeInfos", user.m_challengeInfos, &ChallengeInfo::getID);
    visit("ActivityTaskInfos", user.m_taskInfos, &ActivityTaskInfo::getID);
    visit("ActivityBoxInfos", user.m_boxInfos, &ActivityBoxInfo::getID);
    visit("ActivityTargetCounts", user.m_targetCounts);
}

void GameUser::encodeWithCoder(ZTCoder& coder) const {
    forEachSavedField(*this, SavedFieldWriter(coder));
}

void GameUser::initWithCoder(const ZTCoder& coder) {
    forEachSavedField(*this, SavedFieldReader(coder));
    unlockLevelAfterPassed();
    // This ends in a save request, which does nothing while the DataSource is still being built.
    refreshTodayActivityTasks();
}

/// A player who had passed the last level of an earlier release finds the next one open.
void GameUser::unlockLevelAfterPassed() {
    // If level 40 is current and passed, 41 becomes current and is set for the map to show. The
    // last level has no successor, so it stays current.
    if (!hasPassed(m_currentLevel) || m_currentLevel >= kLastLevel) return;
    m_showingLevel = ++m_currentLevel;
    m_levelInfos[m_currentLevel] = LevelInfo(m_currentLevel);
    ZTUmengHelper::setUserLevel(m_currentLevel);
}
