/// The gift of a lucky day. It is drawn, paid and saved as the dialog is built, so leaving the game cannot lose it.
#pragma once

#include <optional>

#include "GameLayer/Alert/DailyBonus/DailyGiftDialog.h"
#include "Model/GameData/Config/RewardCfgs.h"

class DailyBonusGiftAlert final : public DailyGiftDialog {
public:
    explicit DailyBonusGiftAlert(int step)
        : DailyGiftDialog(14, {"Alert/DailyBonusGiftAlert", "Font/DailyBonusGiftFont"}), giftStep(step) {}
    /// The step is today's.
    static DailyBonusGiftAlert* create(int step) { return build<DailyBonusGiftAlert>(step); }

    void closeMenuItemAction() override;

private:
    bool createView() override;
    void showGift(const DailyBonusCfg& gift);

    int giftStep;
    std::optional<DailyBonusCfg> m_paid;
};
