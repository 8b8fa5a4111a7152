/// The map's button of the daily bonus, which bobs with a red dot while the bonus can be collected.
#pragma once

#include "GameLayer/MapLayer/Hud/FeatureButton.h"

class DailyBonusButton final : public FeatureButton {
public:
    DailyBonusButton();

private:
    void updateForReddot();

    engine::Node* m_pDailyBonusDot;
};
