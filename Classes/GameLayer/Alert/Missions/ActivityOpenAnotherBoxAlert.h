/// Asks whether to open another box for coins, and sends a player who has too few to the coin shop.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class ActivityOpenBoxAlert;

class ActivityOpenAnotherBoxAlert final : public Dialog {
public:
    explicit ActivityOpenAnotherBoxAlert(int cost)
        : Dialog(21, {"Alert/ActivityOpenAnotherBoxAlert", "Font/ActivityOpenAnotherBoxFont"}), m_costCoins(cost) {}
    static ActivityOpenAnotherBoxAlert* create(int cost) { return build<ActivityOpenAnotherBoxAlert>(cost); }

    /// The chest, which takes the coins once this dialog has gone.
    void setBoxAlert(ActivityOpenBoxAlert* chest);
    /// The answer "no".
    void closeMenuItemAction() override;
    void dismissActionDone() override;

private:
    bool createView() override;
    void confirmMenuItemAction();

    int m_costCoins;
    bool m_useCoins = false;
    engine::WeakPtr<ActivityOpenBoxAlert> m_boxAlert;
};
