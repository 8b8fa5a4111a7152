/*
 * Shows the pause menu over a level and carries out the player's choice. Resuming goes through the
 * inherited close action. Restarting dismisses the dialog and asks the play host for the restart
 * bar once it has gone. Leaving goes straight to the loading scene if the player has not moved
 * yet, and otherwise through an ExitAlert. In the first case, as with a restart before the first
 * move, the life is given back.
 */
#include "GameLayer/Alert/Level/PauseAlert.h"

#include "GameLayer/Alert/Level/ExitAlert.h"
#include "GameLayer/Common/PlayHost.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/Common/Widgets/SoundSwitches.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Player/DataSource.h"

using namespace engine;

namespace {

constexpr float kCaptionHeight = 65;

/// The level's start has spent a life, which a player who has not moved yet gets back.
void refundLife() {
    gameUser().addTotalLives(1);
}

}  // namespace

bool PauseAlert::createView() {
    if (!AlertBase::createView()) return false;
    place(localizedSprite("PauseAlert/pause"), centredAt(1026));
    addCloseButton(dimmedButton("PauseAlert/close.png"), at(785, 969));
    placeOn(getMenu(), musicSwitch("PauseAlert", SoundBackground::Game), at(240, 771));
    placeOn(getMenu(), soundSwitch("PauseAlert"), at(624, 771));
    addButton(iconButton("PauseAlert/btn_rate_feedback.png", "PauseAlert/icon_resume.png", "PauseAlert/resume",
                         kCaptionHeight),
              centredAt(540), [this] { resumeMenuItemAction(); });
    addButton(iconButton("PauseAlert/btn_rate_feedback.png", "PauseAlert/icon_restart.png", "PauseAlert/restart",
                         kCaptionHeight),
              centredAt(370), [this] { restartMenuItemAction(); });
    addButton(iconButton("PauseAlert/btn_help.png", "PauseAlert/icon_menu.png", "PauseAlert/menu", kCaptionHeight),
              centredAt(200), [this] { menuMenuItemAction(); });
    return true;
}

void PauseAlert::restartMenuItemAction() {
    clickAndStopTouch();
    // Kept until dismissActionDone(), which also runs after a plain resume and needs the flag to
    // tell the two apart.
    m_restarts = true;
    if (!hasPlayerStarted()) refundLife();
    dismiss(true);
}

void PauseAlert::dismissActionDone() {
    if (m_restarts && playHost()) playHost()->showRestartBar();
    AlertBase::dismissActionDone();
}

void PauseAlert::menuMenuItemAction() {
    clickAndStopTouch();
    if (!hasPlayerStarted()) {
        refundLife();
        SceneRouter::goToLoading();
        return;
    }

    // The exit dialog never slides back to this one, so it takes over the whole duty of returning the back key.
    ExitAlert* confirmation = ExitAlert::create(this);
    confirmation->setIsRestart(false);
    confirmation->setLastKeybackToucher(getLastKeybackToucher());
    setLastKeybackToucher(nullptr);
    setBackKeyEnabled(false);
    slideIn(confirmation);
}

// Without a play host the answer is false, so the level counts as not yet started.
bool PauseAlert::hasPlayerStarted() const {
    return playHost() && playHost()->getGameData().getPlayerStarted();
}
