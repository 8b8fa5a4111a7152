/*
 * Offers two ways to more lives: a refill paid in coins, and a pack bought through the store. The
 * refill is settled here at once, by setting the lives, taking the coins, saving, refreshing the
 * map and closing. The pack only goes to the base class's purchase, and the dialog stays open. A
 * player short of coins is sent on to the coin shop instead.
 */
#include "GameLayer/Alert/Shops/BuyLiveAlert.h"

#include <utility>

#include "GameLayer/Alert/Shops/BuyCoinAlert.h"
#include "GameLayer/Common/MapHost.h"
#include "IAP/IAPHelper.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/IAPProduct.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"

using namespace engine;

namespace {

constexpr int kRefillPrice = 100;
constexpr float kRefillRowY = 1031;
constexpr float kPurchaseRowY = 711;

bool areLivesFull() {
    // A count above the full number also passes as full, so no refill is sold then.
    return gameUser().getTotalLives() >= kFullLives;
}

}  // namespace

bool BuyLiveAlert::createView() {
    if (!AlertBase::createView()) return false;
    addTitleAndCloseButton("BuyLiveAlert");
    addRefillRow();
    // Without a product from the store, the dialog shows the refill row alone.
    if (IAPProduct* pack = IAPHelper::sharedIAPHelper().getLiveProduct(0)) addPurchaseRow(pack);
    return true;
}

void BuyLiveAlert::addRow(float y, std::string_view picture, std::string_view textStem) {
    // The frame hangs from its bottom-left corner, 130 below the row's line: at 901 for the refill
    // row and at 581 for the purchase row.
    place(anchored(sprite("BuyLiveAlert/lives_kuang.png"), kAnchorBottomLeft), at(75, y - 130));
    place(sprite(picture), at(212, y));
    place(localizedSprite(textStem), at(505, y));
}

void BuyLiveAlert::addRefillRow() {
    addRow(kRefillRowY, "BuyLiveAlert/1live.png", "BuyLiveAlert/full-lives");
    const auto face = [&] {
        Sprite* picture = sprite("BuyLiveAlert/btn_buy_live.png");
        placeOn(picture, sprite("BuyLiveAlert/btn_coins.png"), at(78, 64));
        placeOn(picture, numberLabel(kRefillPrice, "BuyCoinPriceFont"), at(208, 64));
        return picture;
    };
    const Point position = at(853, kRefillRowY - 2);
    // Decided once, while the view is built. With full lives a plain picture takes the button's
    // place, and there is nothing to tap.
    if (areLivesFull())
        place(sprite("BuyLiveAlert/btn_full.png"), position);
    else
        addBreathingButton(button(Pressed::Faded, face), position, [this] { buyOneLive(); });
}

void BuyLiveAlert::addPurchaseRow(IAPProduct* pack) {
    addRow(kPurchaseRowY, "BuyLiveAlert/5lives.png", "BuyLiveAlert/lives");
    bool isNormalImage = true;
    const auto face = [&] {
        Sprite* picture = sprite("BuyLiveAlert/btn_buy_live.png");
        placeOn(picture, priceLabel(*pack, std::exchange(isNormalImage, false)), at(157, 64));
        return picture;
    };
    // The callback holds its own reference, so the product stays alive as long as the button can
    // be tapped.
    addBreathingButton(button(Pressed::Faded, face), at(853, kPurchaseRowY - 2),
                       [this, pack = RefPtr(pack)] { buyFiveLive(pack); });
}

void BuyLiveAlert::buyFiveLive(IAPProduct* pack) const {
    playClick();
    purchase(pack, "Clicked_5Lives_$0.99");
}

void BuyLiveAlert::buyOneLive() {
    // Lives may have filled up since the button was drawn. Without this second test the player
    // would pay 100 coins for nothing.
    if (areLivesFull()) return;
    GameUser& user = gameUser();
    if (user.getTotalCoins() < kRefillPrice) {
        clickAndStopTouch();
        BuyCoinAlert* shop = BuyCoinAlert::create();
        // The origin has to be known before the shop is shown, or its display goes unreported.
        shop->setFrom("RefillLives");
        return openChild(shop);
    }

    // The price is flat: it fills the lives to the top however many are missing.
    user.setTotalLives(kFullLives);
    user.spendTotalCoins(kRefillPrice);
    DataSource::saveDataSource();
    report("RefillLives");
    if (MapHost* map = mapHost()) map->refreshCoinAndLiveInfo();
    closeMenuItemAction();
}
