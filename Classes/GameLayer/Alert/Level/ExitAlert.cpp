/*
 * Builds the view and handles the ways out of it. Resuming also removes the dialog that opened
 * this one, while the menu button either opens a start dialog as a child or heads for the loading
 * scene. `m_isRestart` is read only when that button is pressed, so it can be set after creation.
 */
#include "GameLayer/Alert/Level/ExitAlert.h"

#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Common/ActivitySwitch.h"
#include "GameLayer/Common/PlayHost.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/Common/Widgets/MissionTips.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Config/LevelName.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTUmengHelper.h"

using namespace engine;

namespace {

constexpr float kCaptionHeight = 75;
constexpr float kFadeWithTipsSeconds = 1.8f;

}  // namespace

bool ExitAlert::createView() {
    if (!AlertBase::createView()) return false;
    addCloseButton(dimmedButton("ExitAlert/close.png"), at(1022, 663));
    place(anchored(localizedSprite("ExitAlert/loselive"), kAnchorTop), centredAt(572));
    addCloseButton(iconButton("ExitAlert/resume.png", "ExitAlert/icon_resume.png", "ExitAlert/resume", kCaptionHeight),
                   at(780, 221));
    addButton(iconButton("ExitAlert/menu.png", "ExitAlert/icon_menu.png", "ExitAlert/menu", kCaptionHeight),
              at(280, 221), [this] { exitMenuItemAction(); });
    return true;
}

void ExitAlert::closeMenuItemAction() {
    if (m_opener) m_opener->removeFromParent();
    m_opener.reset();
    Dialog::closeMenuItemAction();
}

void ExitAlert::exitMenuItemAction() {
    clickAndStopTouch();
    const int level = gameUser().getPlayingLevel();
    if (m_isRestart)
        offerRestart(level);
    else
        leaveForMap();
    zentar::ZTUmengHelper::exitLevel(levelAnalyticsName(level));
}

// The tips go up before the scene change is requested because they decide its fade: 1.8 seconds
// when the player can see them, `kSceneFadeSeconds` otherwise.
void ExitAlert::leaveForMap() {
    const bool showsTips = showMissionTips();
    gameUser().setShowingLevel(-1);
    SceneRouter::goToLoading(showsTips ? kFadeWithTipsSeconds : kSceneFadeSeconds);
}

void ExitAlert::offerRestart(int level) {
    openChild(GameStartAlert::create(level));
    if (PlayHost* play = playHost()) play->showCoinInfo();
}

bool ExitAlert::showMissionTips() const {
    PlayHost* play = playHost();
    if (!play) return false;

    // Without a play host or an advanced mission nothing is shown. The result also depends on the
    // activity being open, so passing tips to the host does not alone lengthen the fade.
    const auto advanced = missionsAdvancedBy(play->getGameData());
    if (advanced.empty()) return false;
    play->showActivityTips(advanced);
    return isActivityOpen();
}
