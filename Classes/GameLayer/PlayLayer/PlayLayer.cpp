/*
 * Puts a level's scene together and passes events on to the objects that handle them. The
 * constructor loads the rules, then builds the HUD, the board and the tutorial, and last opens the
 * scene to touches and music. Afterwards touches go to the controller, while the rules act on the
 * scene through the view. Input is blocked and freed through the touch gate, which the back key
 * also consults.
 */
#include "GameLayer/PlayLayer/PlayLayer.h"

#include "GameLayer/Common/NewUserFunnel.h"
#include "GameLayer/Common/Widgets/MissionTips.h"
#include "GameLayer/PlayLayer/Board/BoardScenery.h"
#include "GameLayer/PlayLayer/Flow/LevelSharing.h"
#include "GameLayer/PlayLayer/Input/PlayController.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "GameLayer/PlayLayer/SceneBoardView.h"
#include "GameSound.h"
#include "IAP/IAPNotifications.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "engine/core/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr Color kBackgroundColor{250, 250, 230};
constexpr float kMusicVolume = 0.3f;
constexpr float kFrozenShineInterval = 3;

}  // namespace

PlayLayer* PlayLayer::create() {
    const auto level = GameConfig::sharedInstance().shareLevelCfg(gameUser().getPlayingLevel());
    // A level without configuration has to stop here, because the constructor dereferences it at
    // once.
    return check(level != nullptr, "the playing level has no configuration") ? make<PlayLayer>(level) : nullptr;
}

Scene* PlayLayer::scene() {
    return Scene::create(create());
}

PlayLayer::PlayLayer(std::shared_ptr<const LevelCfg> level)
    : m_level(std::move(level)),
      m_geometry(*m_level),
      m_pController(std::make_unique<PlayController>()),
      m_view(std::make_unique<SceneBoardView>(*this)) {
    // Comes before any building: the title bar, for one, reads the moves left out of the game data
    // while it is being built.
    rules().initWithLevel(m_level->getLevel());
    // The manager is a shared object, not part of the scene, so each new scene has to give it its
    // own view and layer.
    rules().setPlayLayer(m_view.get(), this);

    initUI();
    drawBoard();
    m_tutorial.prepare();

    // `add` applies the gate's present state straight away, so a hold taken earlier already counts
    // for this layer.
    m_touchGate.add(this);
    setBackKeyEnabled(true);
    gameSound().playBackground(SoundBackground::Game);
    gameSound().setBackgroundVolume(kMusicVolume);
}

// Defined here because the header only declares `BoardView`, and `unique_ptr` needs the complete
// class to destroy it.
PlayLayer::~PlayLayer() = default;

void PlayLayer::initUI() {
    addChild(ColorLayer::create(kBackgroundColor), play_z::kBackground);
    m_titleBar.build();
    m_goals.initTarget();
    m_boosters.build();
    m_scoreBar.build();
    m_wallet.buildOn(*this);
}

void PlayLayer::drawBoard() {
    // Needed only while drawing, so it is a local; the ice and the dots have members of their own
    // because they go on changing.
    const BoardScenery scenery(*this, m_geometry, *m_level);
    scenery.initTerrain();
    m_ice.initTerrainEffect();
    m_motion.initDotSprites();
    scenery.initBoard();
    scenery.initPortal();
    schedule(
        "frozenShine", [this](float) { m_effects.updateForFrozenShine(); }, kFrozenShineInterval);
}

void PlayLayer::onEnter() {
    ZTAdLayer::onEnter();
    // Coins can arrive from a purchase or an offer wall while the level is open, and the counters
    // must then follow.
    for (const std::string_view coinsCame : {kNotificationDidPurchaseProduct, kNotificationDidReceivePointsFromWall,
                                             kNotificationDidReceivePointUnitsFromWall})
        addNotification(coinsCame, [this] { refreshCoinAndLives(); });
    addNotification(kZTNotificationFacebookDidShareLevelFailed, [this] { level_sharing::showShareFailAlert(*this); });
    addNotification(kZTNotificationFacebookDidShareLevelSuccess, [this] { level_sharing::showShareSucAlert(*this); });
    reportUmengNewUserGuide(m_level->getLevel());
}

GameDataManager& PlayLayer::rules() const {
    return GameDataManager::shareGameDataManager();
}

GameData& PlayLayer::getGameData() {
    // Usable only once `initWithLevel` has given the manager its data.
    return *rules().getGameData();
}

void PlayLayer::refreshUI() {
    m_titleBar.refresh();
    m_goals.refresh();
    m_boosters.refresh();
}

void PlayLayer::showActivityTips(const std::vector<ActivityTaskType>& taskTypes) {
    showMissionTips(*this, taskTypes, "PlayLayerUI", play_z::kMissionTips);
}

void PlayLayer::shareGame() {
    level_sharing::shareGame(getGameData());
}

void PlayLayer::stopTouch() {
    // Holds only the turn's reason. If the booster bar is still sliding when `restoreTouch` comes,
    // the gate stays shut until that hold is released as well.
    m_touchGate.hold(TouchGate::Hold::Turn);
    m_hints.stop();
}

void PlayLayer::restoreTouch() {
    m_touchGate.release(TouchGate::Hold::Turn);
    m_hints.restart();
}

void PlayLayer::removeSelect() {
    m_selection.remove();
    // The mark and the stored index have to go together; otherwise the next tap would be measured
    // against a pick that is no longer shown.
    m_pController->resetSelect(*this);
}

void PlayLayer::pauseGameItemAction() {
    gameSound().playEffect(SoundEffect::ButtonClick);
    m_pController->pauseGameItemAction(*this);
}

bool PlayLayer::onTouchBegan(const Touch& touch) {
    log("PlayLayer::onTouchBegan");
    return m_pController->touchBegan(*this, touch);
}

void PlayLayer::onBackKey() {
    // Switching off touches does not cover this key, so the gate is asked directly. A running
    // guide blocks the pause too.
    if (m_touchGate.isOpen() && !m_tutorial.getGuide()) pauseGameItemAction();
}
