/// The lives shop: a refill for coins, or five more lives from the store.
#pragma once

#include "GameLayer/Alert/Shops/StoreDialog.h"

class BuyLiveAlert final : public StoreDialog {
public:
    BuyLiveAlert() : StoreDialog("LifeStore", {"Alert/BuyLiveAlert", "Font/BuyCoinPriceFont"}) {}
    static BuyLiveAlert* create() { return build<BuyLiveAlert>(); }

private:
    bool createView() override;
    void addRow(float y, std::string_view picture, std::string_view textStem);
    void addRefillRow();
    void addPurchaseRow(IAPProduct* pack);

    void buyFiveLive(IAPProduct* pack) const;
    void buyOneLive();
};
