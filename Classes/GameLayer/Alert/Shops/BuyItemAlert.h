/// Sells one booster for coins, and leads on to the coin shop when they are too few.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class GameStartAlert;

class BuyItemAlert final : public Dialog {
public:
    explicit BuyItemAlert(int boosterId)
        : Dialog(7, {"Alert/BuyItemAlert", "Font/ItemPriceFont"}), m_boosterId(boosterId) {}
    static BuyItemAlert* create(int boosterId) { return build<BuyItemAlert>(boosterId); }

    void closeMenuItemAction() override;

private:
    bool createView() override;
    engine::Node* priceFace() const;

    void buyMenuItemAction();
    /// The opener, when that is a level's start dialog.
    GameStartAlert* levelStart() const;

    int m_boosterId;
};
