#include "Model/GameData/Player/GameUser.h"

#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/core/Text.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;
using namespace zentar;

namespace {

/// The save file holds these three flags as integers.
bool isSavedAsInteger(std::string_view key) {
    return key == "GiftCoinSended" || key == "GiftContinueSended" || key == "FirstStartGameMarker";
}

template <class T>
void encodeTable(ZTCoder& coder, const std::map<int, T>& table, std::string_view key) {
    auto* coded = Dictionary::create();
    for (const auto& [id, value] : table) {
        if constexpr (std::is_arithmetic_v<T>)
            coded->set(std::to_string(id), ZTNumber::create(value));
        else
            coded->set(std::to_string(id), ZTCoder::getObjectDictionary(&value));
    }
    coder.getEncodeDic()->set(key, coded);
}

/// A record goes under its own id, whatever key it was saved under.
template <class T>
void decodeTable(const ZTCoder& coder, std::map<int, T>& table, std::string_view key) {
    table.clear();
    for (const auto& [id, value] : *coder.decodeDictionaryForKey(key, Dictionary::create())) {
        if constexpr (std::is_arithmetic_v<T>) {
            const auto* number = dynamic_cast<const ZTNumber*>(value.get());
            if (number) table[parseInt(id)] = static_cast<T>(number->intValue());
        } else if (const auto record = decodeRecord<T>(value)) {
            table[record->key()] = *record;
        }
    }
}

}  // namespace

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
void GameUser::forEachSavedField(Self& user, Visit visit) {
    visit("TotalCoins", user.totalCoins, 0);
    visit("TotalLives", user.totalLives, 0);
    visit("PlayingLevel", user.playingLevel, 0);
    visit("CurrentLevel", user.currentLevel, 1);
    visit("CurrentHeadLevel", user.currentHeadLevel, 1);
    visit("GiftCoinSended", user.giftCoinSended, false);
    visit("GiftContinueSended", user.giftContinueSended, false);
    visit("FirstStartGameMarker", user.firstStartGameMarker, true);
    for (int i = 0; i < kPreLevelBoosterCount; ++i) {
        visit(format("PreItem%dCount", i + 1), user.m_itemCounts[i], 0);
        visit(format("PreItem%dChecked", i + 1), user.m_preItemChecked[i], false);
    }
    for (int i = kPreLevelBoosterCount; i < kBoosterCount; ++i)
        visit(format("Item%dCount", i - kPreLevelBoosterCount + 1), user.m_itemCounts[i], 0);
    visit("FirstVideoGift", user.firstVideoGift, false);
    visit("VideoAvailableCount", user.videoAvailableCount, 0);
    visit("Recharged", user.recharged, false);
    visit("LastVideoRewardTime", user.lastVideoRewardTime, 0.0);
    visit("ShareGiftSended", user.shareGiftSended, false);
    visit("InviteGiftSended", user.inviteGiftSended, false);
    visit("ChallengeItemGuideed", user.challengeItemGuideed, false);
    visit("LastRefreshActivityCountsTime", user.lastRefreshActivityCountsTime, 0.0);
    visit("ReviveTime", user.reviveTime, 0.0);
    visit("LastDailyRewardTime", user.lastDailyRewardTime, 0.0);
    visit("DailyRewardStep", user.dailyRewardStep, 0);
}

void GameUser::encodeWithCoder(ZTCoder& coder) const {
    forEachSavedField(*this, [&coder]<class T>(std::string_view key, T value, T) {
        coder.getEncodeDic()->set(key,
                                  isSavedAsInteger(key) ? ZTNumber::create(value ? 1 : 0) : ZTNumber::create(value));
    });
    encodeTable(coder, m_levelInfos, "LevelInfos");
    encodeTable(coder, guideMarkerDic, "GuideMarkerDic");
    encodeTable(coder, outGuideMarkerDic, "OutGuideMarkerDic");
    encodeTable(coder, challengePopedDic, "ChallengePopedDic");
    encodeTable(coder, m_challengeInfos, "ChallengeInfos");
    encodeTable(coder, m_taskInfos, "ActivityTaskInfos");
    encodeTable(coder, m_boxInfos, "ActivityBoxInfos");
    encodeTable(coder, m_targetCounts, "ActivityTargetCounts");
}

void GameUser::initWithCoder(const ZTCoder& coder) {
    forEachSavedField(*this, [&coder]<class T>(std::string_view key, T& field, T fallback) {
        if constexpr (std::is_same_v<T, bool>) field = coder.decodeBoolForKey(key, fallback);
        if constexpr (std::is_same_v<T, int>) field = coder.decodeIntForKey(key, fallback);
        if constexpr (std::is_same_v<T, double>) field = coder.decodeDoubleForKey(key, fallback);
    });
    decodeTable(coder, m_levelInfos, "LevelInfos");
    unlockLevelAfterPassed();
    decodeTable(coder, guideMarkerDic, "GuideMarkerDic");
    decodeTable(coder, outGuideMarkerDic, "OutGuideMarkerDic");
    decodeTable(coder, challengePopedDic, "ChallengePopedDic");
    decodeTable(coder, m_challengeInfos, "ChallengeInfos");
    decodeTable(coder, m_taskInfos, "ActivityTaskInfos");
    decodeTable(coder, m_boxInfos, "ActivityBoxInfos");
    decodeTable(coder, m_targetCounts, "ActivityTargetCounts");
    refreshTodayActivityTasks();
}

/// A player who had passed the last level of an earlier release finds the next one open.
void GameUser::unlockLevelAfterPassed() {
    if (!hasPassed(currentLevel) || currentLevel >= kLastLevel) return;
    showingLevel = ++currentLevel;
    m_levelInfos[currentLevel] = LevelInfo(currentLevel);
    ZTUmengHelper::setUserLevel(currentLevel);
}
