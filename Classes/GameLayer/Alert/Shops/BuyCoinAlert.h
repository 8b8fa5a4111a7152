/// The coin shop: a row for each of the store's five packs.
#pragma once

#include "GameLayer/Alert/Shops/StoreDialog.h"

/// Opened from another dialog, it goes back to that by itself once a purchase has been granted.
class BuyCoinAlert final : public StoreDialog {
public:
    BuyCoinAlert()
        : StoreDialog("CoinsStore", {"Alert/BuyCoinAlert", "Font/BuyCoinNumFont", "Font/BuyCoinPriceFont"}) {}
    static BuyCoinAlert* create() { return build<BuyCoinAlert>(); }

    void showActionDone() override;
    /// One that popped up over its opener, instead of sliding in, pops away again and gives the opener its touches.
    void closeMenuItemAction() override;

private:
    bool createView() override;
    /// Returns the label of the coins that the pack grants.
    engine::Node* addRow(int index, const IAPProduct& pack);
    void addFormerAmount(int coins, engine::Point position);

    void buyMenuItemAction(int index);
};
