/*
 * Keeps the dot and the bobbing in line with whether the bonus can be collected, asking again on a
 * schedule.
 */
#include "GameLayer/MapLayer/Hud/DailyBonusButton.h"

#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;
using namespace zentar;

DailyBonusButton::DailyBonusButton()
    : FeatureButton("MapLayerUI/bonus_bg.png", "MapLayerUI/bonus",
                    resPoint({116, 42}, {62.64, 22.68}, {71.224, 25.788}, {78.3, 28.35}, {78.3, 28.35})),
      m_pDailyBonusDot(addLeftColumnDot("MapLayerUI/1.png")) {
    // Set before the first update, which may start a bob from this place.
    setRestPosition(inLeftColumn(resNumber(1570, 725.9375f, 870.8594f, 981.25f, 1047.1777f)));
    updateForReddot();
    schedule("updateForReddot", [this](float) { updateForReddot(); });
}

void DailyBonusButton::updateForReddot() {
    const bool canCollect = gameUser().canCollectDailyBonus();
    m_pDailyBonusDot->setVisible(canCollect);
    // Repeated calls with the same answer change nothing, so a running bob is not cut short.
    setBobbing(canCollect);
}
