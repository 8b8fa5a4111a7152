/*
 * Decides what the player meets first on the map: the challenge tutorial, news of challenges, or
 * the greeting, which may put a gift or a booster dialog before a pending walk. A walk is pending
 * while the head's level differs from the current level; showHeadMoveAni makes them equal, and
 * newLevelButtonFadeIn takes over when the head arrives. The menus take no touches during the
 * tutorial and the walk, so each way out of these has to call setMenusTakeTouches(true).
 */
#include "GameLayer/MapLayer/MapEntry.h"

#include <optional>
#include <utility>

#include "GameLayer/Alert/Challenges/ChallengeAlert.h"
#include "GameLayer/Alert/DailyBonus/DailyBonusAlert.h"
#include "GameLayer/Alert/Gifts/WelcomeGiftAlert.h"
#include "GameLayer/Alert/Gifts/WelcomeItemAlert.h"
#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Common/Guide/GuideNewLayer.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/MapLayer/Levels/LevelRoad.h"
#include "GameLayer/MapLayer/MapLayout.h"
#include "GameSound.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Text/ZTLocalizedString.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kNoLevel = -1;
constexpr int kWelcomeGiftCoins = 200;

bool isWalkPending() {
    return gameUser().getCurrentHeadLevel() != gameUser().getCurrentLevel();
}

/// A challenge is announced once when it starts, and once more when it can be claimed. Returns whether any is due.
bool noteChallengeNews() {
    // The value is false once the start was announced and true once the win was. An id goes from
    // absent to false to true, so a challenge that is already won but was never noted as open is
    // skipped.
    auto& announcedAsWon = gameUser().getChallengePopedDic();
    bool hasNews = false;
    for (const auto& [id, challenge] : gameUser().getChallengeInfos()) {
        const bool isKnown = announcedAsWon.contains(id);
        const bool hasStarted = challenge.getStatus() == ChallengeStatusOpening && !isKnown;
        // isKnown is tested before the lookup because operator[] would insert a missing id and so
        // mark it as announced.
        const bool isWon = challenge.getStatus() == ChallengeStatusSuccess && isKnown && !announcedAsWon[id];
        if (!hasStarted && !isWon) continue;
        announcedAsWon[id] = isWon;
        hasNews = true;
    }
    return hasNews;
}

/// The level whose start dialog was asked for before the map opened, if there is such a level. Asking uses it up.
std::optional<int> takeShowingLevel() {
    const int level = gameUser().getShowingLevel();
    gameUser().setShowingLevel(kNoLevel);
    return GameConfig::sharedInstance().getLevelCfg(level) ? std::optional(level) : std::nullopt;
}

// Both ends of the id range count, and the lowest id wins when two boosters share a level.
std::optional<int> inPlayBoosterUnlockedAt(int level) {
    for (int id = kBoosterCrayon; id <= kBoosterSameColor; ++id) {
        const Booster* booster = GameConfig::sharedInstance().getBooster(id);
        if (booster && booster->getUnlockLevel() == level) return id;
    }
    return std::nullopt;
}

}  // namespace

void MapEntry::begin() {
    // Runs ahead of the branches, so news is marked as announced even when the tutorial takes its
    // place; endGuide opens the challenge dialog afterwards.
    const bool hasChallengeNews = noteChallengeNews();
    if (!gameUser().getChallengeItemGuideed() && m_challengeItem.isVisible()) {
        showGuide();
    } else if (hasChallengeNews) {
        openChallengeAlertWithGuide(false);
    } else {
        isWalkPending() ? greetNewLevel() : greetWithoutWalk();
        m_strip.setTouchEnabled(false);
    }
}

void MapEntry::greetWithoutWalk() {
    // A level that was asked for but is missing from the configuration brings neither its dialog
    // nor the bonus.
    if (gameUser().getShowingLevel() == kNoLevel)
        offerDailyBonus();
    else if (const auto level = takeShowingLevel())
        GameStartAlert::create(*level)->showOver(&m_map);
}

void MapEntry::greetNewLevel() {
    GameUser& user = gameUser();
    if (user.getCurrentLevel() > 1 && !user.getGiftCoinSended()) {
        WelcomeGiftAlert::create()->showOver(&m_map);
        // The flag and the coins go into the same save. The head has not moved yet, so the walk is
        // still pending if the player leaves now.
        user.setGiftCoinSended(true);
        user.addTotalCoins(kWelcomeGiftCoins);
        DataSource::saveDataSource();
    } else if (const auto booster = inPlayBoosterUnlockedAt(user.getCurrentLevel())) {
        WelcomeItemAlert::create(*booster)->showOver(&m_map);
    } else {
        showHeadMoveAni();
    }
}

void MapEntry::showHeadMoveAni() {
    setMenusTakeTouches(false);
    // Recorded before the head sets off, so leaving the map during the walk does not bring it back
    // at the next entry.
    gameUser().setCurrentHeadLevel(gameUser().getCurrentLevel());
    DataSource::saveDataSource();
    m_road.walkHeadToCurrentLevel([this] { newLevelButtonFadeIn(); });
}

void MapEntry::newLevelButtonFadeIn() {
    // No dialog or bonus follows a walk made while the tutorial flag is still set, and a level
    // waiting to be shown is dropped.
    if (m_bGuideShown) {
        m_road.revealCurrentLevel([] {});
        setMenusTakeTouches(true);
        gameUser().setShowingLevel(kNoLevel);
    } else if (const auto level = takeShowingLevel()) {
        m_road.revealCurrentLevel([this, level] { showLevelInfoAction(*level); });
    } else {
        m_road.revealCurrentLevel([] {});
        setMenusTakeTouches(true);
        offerDailyBonus();
    }
}

void MapEntry::showLevelInfoAction(int level) {
    setMenusTakeTouches(true);
    gameSound().playEffect(SoundEffect::ButtonClick);
    if (CONFIG_VERSION())
        SceneRouter::goToEditor(level);
    else
        GameStartAlert::create(level)->showOver(&m_map);
}

void MapEntry::offerDailyBonus() {
    if (gameUser().canCollectDailyBonus()) DailyBonusAlert::create()->showOver(&m_map);
}

void MapEntry::showGuide() {
    m_bGuideShown = true;
    if (m_pGuideLayer) m_pGuideLayer->removeFromParent();
    m_strip.setTouchEnabled(false);
    setMenusTakeTouches(false);
    // The back key ends the tutorial, and must not leave the map with the same press.
    m_map.setBackKeyEnabled(false);

    const Rect hole = m_challengeItem.boundingBox();
    m_pGuideLayer =
        GuideNewLayer::create(&m_guideDelegate, hole, ZTLocalizedString::getLocalizedString("ChallengeGuide"));
    // The arrow stands a full hole width right of the centre: for a hole 80 wide, that is 40
    // beyond its right edge.
    m_pGuideLayer->setArrow(hole.centre() + Point{hole.size.width, 0}, ArrowDirection::Left);
    m_map.addChild(m_pGuideLayer.get(), kMapZGuide);

    gameUser().setChallengeItemGuideed(true);
    DataSource::saveDataSource();
}

void MapEntry::endGuide() {
    if (m_pGuideLayer) std::exchange(m_pGuideLayer, nullptr)->removeFromParent();
    m_map.setBackKeyEnabled(true);
    openChallengeAlertWithGuide(true);
    m_strip.setTouchEnabled(true);
    setMenusTakeTouches(true);
}

void MapEntry::openChallengeAlertWithGuide(bool withGuide) {
    ChallengeAlert* alert = ChallengeAlert::create();
    withGuide ? alert->setShowGuide(true) : alert->setIsGuide(true);
    alert->showOver(&m_map);
}

void MapEntry::challengeAlertGuideEnd() {
    if (!isWalkPending()) return;
    // Cleared before the walk so that newLevelButtonFadeIn can offer the level or the bonus at its
    // end.
    m_bGuideShown = false;
    showHeadMoveAni();
}

void MapEntry::setMenusTakeTouches(bool take) {
    m_road.setTakesTouches(take);
    m_menu.setTouchEnabled(take);
}
