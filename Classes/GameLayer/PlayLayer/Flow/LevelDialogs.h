/// Opens the dialogs of a level over the play scene: pause and the booster shop, continue, win, fail and restart.
#pragma once

#include "Model/GameData/Board/GameData.h"

class Dialog;
class PlayLayer;
class WinAlert;

class LevelDialogs {
public:
    explicit LevelDialogs(PlayLayer& layer) : m_layer(layer) {}

    void showPauseAlert();
    void showBuyItemAlert(int boosterId);
    /// Takes either of those two away at once.
    void dismissModal();
    /// Whether one of those two is over the scene.
    bool hasModal() const;

    void showContinueAlert(ContinueAlertType type);
    void showWin(int score, bool showCoins, bool newRecord);
    void showFail(int score);
    /// The restart bar, and after it the level-start dialog.
    void showRestartBar();
    /// Offered as a step for an end-of-level sequence; it does nothing.
    void lastStep() {}

private:
    void showModal(Dialog* dialog);
    void showWinCallback(WinAlert& dialog);
    void showInterstitial(bool won) const;
    void showRestartTips();
    void showRestartBarCallback();

    PlayLayer& m_layer;
};
