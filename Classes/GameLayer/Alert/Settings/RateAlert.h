/// Invites the player to rate the game in the store.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class RateAlert final : public Dialog {
public:
    explicit RateAlert(bool withCoins) : Dialog(4, {"Alert/RateAlert"}), m_withCoins(withCoins) {}
    /// With coins it shows a reward in place of the plain invitation; paying it is the opener's business.
    static RateAlert* create(bool withCoins) { return build<RateAlert>(withCoins); }

    bool getWithCoins() const { return m_withCoins; }

    /// Puts the next prompt off by one more game.
    void closeMenuItemAction() override;

private:
    bool createView() override;
    void addSwingingSign();
    void addReward();

    void rateMenuItemAction();

    bool m_withCoins;
};
