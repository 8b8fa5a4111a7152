/// Asks whether to open another box for coins, and sends a player who has too few to the coin shop.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class ActivityOpenBoxAlert;

class ActivityOpenAnotherBoxAlert final : public Dialog {
public:
    explicit ActivityOpenAnotherBoxAlert(int cost)
        : Dialog(21, {"Alert/ActivityOpenAnotherBoxAlert", "Font/ActivityOpenAnotherBoxFont"}) {
        setCostCoins(cost);
    }
    static ActivityOpenAnotherBoxAlert* create(int cost) { return build<ActivityOpenAnotherBoxAlert>(cost); }

    int getCostCoins() const { return m_costCoins; }
    void setCostCoins(int costCoins) { m_costCoins = costCoins; }
    /// The player agreed, and can pay.
    bool getUseCoins() const { return m_useCoins; }
    void setUseCoins(bool useCoins) { m_useCoins = useCoins; }
    /// The chest, which takes the coins once this dialog has gone; null once it has gone itself.
    ActivityOpenBoxAlert* getBoxAlert() const;
    void setBoxAlert(ActivityOpenBoxAlert* chest);

    /// The back key answers "no".
    void closeMenuItemAction() override { cancelMenuItemAction(); }
    void dismissActionDone() override;

private:
    bool createView() override;
    void confirmMenuItemAction();
    void cancelMenuItemAction();

    int m_costCoins = 0;
    bool m_useCoins = false;
    engine::WeakPtr<ActivityOpenBoxAlert> m_boxAlert;
};
