#include "GameLayer/Alert/DailyBonus/DailyGiftDialog.h"

#include "GameLayer/Common/Widgets/Flights.h"
#include "Model/GameData/Config/RewardCfgs.h"
#include "engine/time/Actions.h"

using namespace engine;

void DailyGiftDialog::collectAndClose(const DailyBonusCfg& paid, const std::string& folder, Point start) {
    stopTouch();
    Node& stage = *getBackgroundNode();
    const float seconds = paid.getGiftType() == kDailyBonusCoins
                              ? flyCoins(stage, folder + "/coinicon.png", start)
                              : flyLives(stage, folder + "/liveicon.png", start, paid.getGiftNumber());
    runAction(after(seconds, [this] { collectAniFinish(); }));
}

void DailyGiftDialog::collectAniFinish() {
    refreshScene();
    dismiss(true);
}
