/*
 * Puts the level's dialogs over the play layer and passes the player's answer on to the rules.
 * Pause and booster shop share one tag, by which they are later found or dismissed, so no pointer
 * to them is kept. The end-of-level dialogs carry no such tag; win and fail stop the background
 * music and may be followed by an interstitial. Restarting plays a sliding bar first and opens the
 * start dialog when the bar has gone.
 */
#include "GameLayer/PlayLayer/Flow/LevelDialogs.h"

#include "GameLayer/Alert/Level/ContinueAlert.h"
#include "GameLayer/Alert/Level/FailAlert.h"
#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Alert/Level/PauseAlert.h"
#include "GameLayer/Alert/Level/WinAlert.h"
#include "GameLayer/Alert/Shops/BuyItemAlert.h"
#include "GameLayer/Common/Widgets/MissionTips.h"
#include "GameLayer/PlayLayer/Flow/SlidingBar.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "GameSound.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

// Shared by pause and shop only, so hasModal stays false for a continue, win or fail dialog opened
// here.
constexpr int kModalTag = 1932;
// The first level that counts: level 5 shows no interstitial, level 6 does.
constexpr int kFirstLevelWithInterstitials = 6;

}  // namespace

void LevelDialogs::showPauseAlert() {
    showModal(PauseAlert::create());
}

void LevelDialogs::showBuyItemAlert(int boosterId) {
    showModal(BuyItemAlert::create(boosterId));
    m_layer.showCoinInfo();
}

void LevelDialogs::showModal(Dialog* dialog) {
    dialog->showOver(&m_layer);
    dialog->setTag(kModalTag);
}

// Does nothing when no tagged dialog is open.
void LevelDialogs::dismissModal() {
    if (auto* modal = m_layer.getChildByTag<Dialog>(kModalTag)) modal->dismiss(false);
}

bool LevelDialogs::hasModal() const {
    return m_layer.getChildByTag<Dialog>(kModalTag) != nullptr;
}

void LevelDialogs::showContinueAlert(ContinueAlertType type) {
    if (gameUser().getGiftContinueSended()) m_layer.showCoinInfo();
    // The callback keeps this object's pointer, so it must still exist when the player answers.
    // Accepting resumes the level; refusing is what leads to the failure path.
    auto* offer = ContinueAlert::create(type, m_layer.getGameData(), [this](bool accepted) {
        if (accepted)
            m_layer.rules().continueGame();
        else
            m_layer.rules().gameFail();
    });
    offer->setAnimationType(AlertAnimationType::Bottom);
    offer->showOver(&m_layer);
}

void LevelDialogs::showWin(int score, bool showCoins, bool newRecord) {
    gameSound().stopBackground();
    // During the 0.2 second delay the dialog is not yet on the layer, so this reference, copied
    // into the action, keeps it alive until showWinCallback adds it.
    const RefPtr<WinAlert> dialog = WinAlert::create(score, showCoins);
    dialog->setNewRecord(newRecord);
    dialog->setShowCollectDotsTips(m_layer.getGameData().getActivityDotsCollected());
    m_layer.runAction(after(0.2f, [this, dialog] { showWinCallback(*dialog); }));
}

void LevelDialogs::showWinCallback(WinAlert& dialog) {
    dialog.showOver(&m_layer);
    showInterstitial(true);
}

void LevelDialogs::showFail(int score) {
    gameSound().stopBackground();
    m_layer.showCoinInfo();
    FailAlert* dialog = FailAlert::create(score, m_layer.getGameData());
    dialog->setCollectDots(m_layer.getGameData().getActivityDotsCollected());
    dialog->showOver(&m_layer);
    showInterstitial(false);
}

void LevelDialogs::showInterstitial(bool won) const {
    if (m_layer.getLevelCfg().getLevel() >= kFirstLevelWithInterstitials) appInfo().showInterstitialAD(won);
}

// Touches stop before the bar appears, so the board cannot be played while it slides. The mission
// tips are requested at once, not when the bar lands; the start dialog waits for the bar's last
// callback.
void LevelDialogs::showRestartBar() {
    m_layer.stopTouch();
    auto* bar = make<SlidingBar>(SlidingBar::Look{.bar = "PlayLayerUI/restart.png",
                                                  .tile = "PlayLayerUI/restart_move.png",
                                                  .upperRow = resPoint({15, 257}, {7, 107.083336}, {7, 128.5}),
                                                  .lowerRow = resPoint({15, 14}, {7, 5.8333335}, {7, 7})});
    centreOn(bar, localizedSprite("PlayLayerUI/restart"));
    bar->showOn(m_layer, {}, [this] { showRestartBarCallback(); });
    showRestartTips();
}

void LevelDialogs::showRestartTips() {
    const auto advanced = missionsAdvancedBy(m_layer.getGameData());
    // With no mission advanced by this game, no tips are shown.
    if (!advanced.empty()) m_layer.showActivityTips(advanced);
}

void LevelDialogs::showRestartBarCallback() {
    m_layer.showCoinInfo();
    GameStartAlert::create(m_layer.getLevelCfg().getLevel())->showOver(&m_layer);
}
