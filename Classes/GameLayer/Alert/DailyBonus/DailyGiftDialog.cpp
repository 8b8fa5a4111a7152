/*
 * Plays the flight of coins or lives, waits for the seconds it reports, then refreshes the scene
 * and dismisses the dialog. Nothing is paid here; the gift passed in only selects the icons and
 * the number of lives.
 */
#include "GameLayer/Alert/DailyBonus/DailyGiftDialog.h"

#include "GameLayer/Common/Widgets/Flights.h"
#include "Model/GameData/Config/RewardCfgs.h"
#include "engine/time/Actions.h"

using namespace engine;

void DailyGiftDialog::collectAndClose(const DailyBonusCfg& paid, const std::string& folder, Point start) {
    stopTouch();
    const float seconds = paid.getGiftType() == kDailyBonusCoins
                              ? showCollectCoinsAction(folder, start)
                              : showCollectLivesAction(folder, start, paid.getGiftNumber());
    runAction(after(seconds, [this] { collectAniFinish(); }));
}

float DailyGiftDialog::showCollectCoinsAction(const std::string& folder, Point start) {
    return flyCoins(*getBackgroundNode(), folder + "/coinicon.png", start);
}

float DailyGiftDialog::showCollectLivesAction(const std::string& folder, Point start, int lives) {
    return flyLives(*getBackgroundNode(), folder + "/liveicon.png", start, lives);
}

void DailyGiftDialog::collectAniFinish() {
    // Before the dismissal, because refreshScene finds the scene through this dialog's parent.
    refreshScene();
    dismiss(true);
}
