/*
 * Joins the parts of the map scene and times them. The constructor opens the strip on the focus
 * level and builds the other parts around it; onEntryFinished starts the greeting and the slide of
 * the decorations. A second later movingEnd shows the banner, gives the strip its touches and
 * starts followScroll, which keeps the decorations and the level buttons in step with the scroll
 * position.
 */
#include "GameLayer/MapLayer/MapLayer.h"

#include "GameLayer/Common/GameNotifications.h"
#include "GameLayer/Common/NewUserFunnel.h"
#include "GameLayer/Common/Widgets/Flights.h"
#include "GameLayer/Common/Widgets/MissionTips.h"
#include "GameLayer/MapLayer/MapLayout.h"
#include "GameLayer/MapLayer/SceneParts.h"
#include "GameLayer/MapLayer/Scenery/MapPages.h"
#include "GameSound.h"
#include "IAP/IAPNotifications.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Views/ZTLazyScrollLayer.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

// Longer than the 0.8 s slide in MapDecorations, because followScroll sets the same x positions
// and would fight the moves still running.
constexpr float kSecondsUntilMovingEnd = 1;

/// After each of these the coins or the lives may be others.
constexpr std::string_view kBalanceNotifications[] = {
    kNotificationDidPurchaseProduct,           kNotificationDidReceivePointsFromWall,
    kNotificationDidReceivePointUnitsFromWall, kNotificationApplicationWillEnterForeground,
    kNotificationDidGetActivityBonus,
};

// A level that has a configuration is left alone. Otherwise -3 or a level past kLastLevel becomes
// kLastLevel, and 0 becomes 1; a gap inside the range stays as it is, and the focus may then be
// null.
void repairCurrentLevel(GameUser& user) {
    if (GameConfig::sharedInstance().getLevelCfg(user.getCurrentLevel())) return;
    if (user.getCurrentLevel() < 0 || user.getCurrentLevel() > kLastLevel) user.setCurrentLevel(kLastLevel);
    if (user.getCurrentLevel() == 0) user.setCurrentLevel(1);
}

/// Null only when the configuration lacks the level.
const LevelCfg* chooseFocusLevel(GameUser& user, bool fromHome) {
    const GameConfig& config = GameConfig::sharedInstance();
    // With a walk pending the level last played is dropped, so that the map opens on the one just
    // unlocked.
    if (user.getCurrentHeadLevel() != user.getCurrentLevel()) user.setPlayingLevel(-1);
    repairCurrentLevel(user);

    const LevelCfg* justPlayed = fromHome ? nullptr : config.getLevelCfg(user.getPlayingLevel());
    return justPlayed ? justPlayed : config.getLevelCfg(user.getCurrentLevel());
}

}  // namespace

// The initialisers lean on one another: createBack reads m_bFromHome, the buttons need the menu,
// and m_entry takes the road and the challenge item. The road's callback refers to m_entry, which
// is built last, so it must not fire during construction.
MapLayer::MapLayer(bool fromHome)
    : m_bFromHome(fromHome),
      m_sheets(load()),
      m_pMenu(addSceneMenu(*this)),
      m_pScrollLayer(createBack()),
      m_hud(*this, *m_pMenu),
      m_features(*this, *m_pMenu),
      m_decorations(*m_pScrollLayer),
      m_road(*m_pScrollLayer, [this](int level) { m_entry.showLevelInfoAction(level); }),
      m_entry(*this, *this, *m_pMenu, *m_pScrollLayer, m_road, m_features.getChallengeItem()) {
    setBackKeyEnabled(true);
}

SheetLease MapLayer::load() {
    return {"MapLayer/MapLayerUI.plist", "Font/TitleFont.plist",         "Font/LevelFont.plist",
            "Font/LiveNumFont.plist",    "Font/ChallengeIconFont.plist", "Font/VideoButtonFont.plist",
            "Guide/Guide.plist",         "Font/ActivityTipsFont.plist"};
}

ZTLazyScrollLayer* MapLayer::createBack() {
    playTitleMusic();
    const LevelCfg* focus = chooseFocusLevel(gameUser(), m_bFromHome);
    return addChild(focus ? createMapStrip(focus->getMapIndex(), focus->getMapPosition().y) : createMapStrip(0, 0),
                    kMapZStrip);
}

void MapLayer::onEnter() {
    ZTAdLayer::onEnter();
    for (const std::string_view name : kBalanceNotifications)
        addNotification(name, [this] { refreshCoinAndLiveInfo(); });
    m_features.observeVideoCache();
    m_features.observeInvitations();
    reportUmengNewUserGuide();
}

void MapLayer::onEntryFinished() {
    m_entry.begin();
    m_decorations.movingSpriteComeIn(scrollY());
    runAction(after(kSecondsUntilMovingEnd, [this] { movingEnd(); }));
}

void MapLayer::onExit() {
    ZTAdLayer::onExit();
    ZTAdController::dismissBannerAd();
}

void MapLayer::movingEnd() {
    ZTAdController::showBannerAd(AdAnimationType::Bottom);
    schedule("followScroll", [this](float) { followScroll(); });
    m_pScrollLayer->setTouchEnabled(true);
}

void MapLayer::followScroll() {
    m_decorations.setMovingSpritePos(scrollY());
    // At scroll position 3000 in a window 1136 high, the road is asked for the buttons from 3000
    // to 4136.
    m_road.showButtonsBetween(scrollY(), scrollY() + winSize().height);
}

float MapLayer::scrollY() const {
    // The container moves down as the player climbs the map, so its y of -2500 reads as 2500.
    return -m_pScrollLayer->getContainerPoxY();
}

void MapLayer::willChangeToAdUI() {
    m_hud.raiseBottomButtons(ZTAdController::getBannerAdHeight());
}

void MapLayer::showActivityTips(const std::vector<ActivityTaskType>& taskTypes) {
    showMissionTips(*this, taskTypes, "MapLayerUI", kMapZTips);
}

void MapLayer::runCoinsAction() {
    burstCoins(*this);
}

void MapLayer::onBackKey() {
    gameSound().playEffect(SoundEffect::ButtonClick);
    if (!dismissFeatureAlert(*this)) MapHud::homeItemAction();
}
