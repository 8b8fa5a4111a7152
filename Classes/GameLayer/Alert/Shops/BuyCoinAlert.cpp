/*
 * Builds the coin shop from the products that the IAP helper returns, one row per index, and stops
 * at the first missing index or after five rows. A tap looks the pack up again by its index and
 * passes it to the base class's purchase, which leaves the shop open. If the shop has a parent
 * dialog once it is shown, it listens for the purchase notification and closes itself on hearing
 * it.
 */
#include "GameLayer/Alert/Shops/BuyCoinAlert.h"

#include <algorithm>
#include <utility>

#include "IAP/IAPHelper.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/IAPProduct.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr int kMostRows = 5;
/// A pack on sale shows its amount so far above the row's line, and its former amount as far below.
constexpr float kSaleShift = 25;

// Rows run downwards from index 0 at 1092 to index 4 at 1092 - 884 = 208.
float rowY(int index) {
    return 1092 - 221 * static_cast<float>(index);
}

IAPProduct* packAt(int index) {
    return IAPHelper::sharedIAPHelper().getCoinProduct(index);
}

}  // namespace

bool BuyCoinAlert::createView() {
    if (!AlertBase::createView()) return false;
    addTitleAndCloseButton("BuyCoinAlert");

    int rows = 0;
    // The furthest right edge of the amounts so far. The coin pictures wait for a second loop
    // because the widest amount is known only after the last row, and they all share one column
    // beside it.
    float clearOfAmounts = 0;
    for (; rows < kMostRows && packAt(rows); ++rows) {
        const Node* amount = addRow(rows, *packAt(rows));
        clearOfAmounts = std::max(clearOfAmounts, amount->getPosition().x + amount->getContentSize().width);
    }
    for (int row = 0; row < rows; ++row)
        place(localizedSprite("BuyCoinAlert/coins_store"), Point{clearOfAmounts, 0} + at(26, rowY(row)));

    if (!appInfo().getDidRemoveAd()) place(localizedSprite("BuyCoinAlert/noads"), at(61, 1277));
    return true;
}

Node* BuyCoinAlert::addRow(int index, const IAPProduct& pack) {
    const float y = rowY(index);
    place(anchored(sprite("BuyCoinAlert/coins_kuang.png"), kAnchorBottomLeft), at(94, y - 97));
    place(sprite(format("BuyCoinAlert/coins%d.png", index + 1)), at(193, y));

    // The button calls the face twice, normal image first, so the exchange yields true and then
    // false: the two price labels differ only in how they treat spaces.
    bool isNormalImage = true;
    const auto face = [&] {
        Sprite* picture = sprite("BuyCoinAlert/btn_buy_coins.png");
        centreOn(picture, priceLabel(pack, std::exchange(isNormalImage, false)))->setScale(0.8f);
        return picture;
    };
    addBreathingButton(button(Pressed::Tinted, face), at(828, y), [this, index] { buyMenuItemAction(index); });

    // Zero means no sale, and the amount stays on the row's line. Otherwise row 0, at 1092, shows
    // its amount at 1117 and the former one at 1067.
    const int formerCoins = pack.getProductCfg()->getOriginRewardNumber();
    if (formerCoins != 0) addFormerAmount(formerCoins, at(382, y - kSaleShift));
    return place(numberLabel(pack.getRewardNumber(), "BuyCoinNumFont"), at(382, formerCoins != 0 ? y + kSaleShift : y));
}

void BuyCoinAlert::addFormerAmount(int coins, Point position) {
    Node* amount = place(numberLabel(coins, "BuyCoinNumFont"), position);
    amount->setScale(0.7f);
    amount->setOpacity(191);
    place(sprite("BuyCoinAlert/sale.png"), position);
}

void BuyCoinAlert::showActionDone() {
    StoreDialog::showActionDone();
    if (getParentAlert()) addNotification(kNotificationDidPurchaseProduct, [this] { closeMenuItemAction(); });
}

void BuyCoinAlert::buyMenuItemAction(int index) {
    IAPProduct* pack = packAt(index);
    if (!pack) return;
    const float dollars = pack->getProductCfg()->getPrice(IAPPriceLocaleUSD);
    // A pack of 500 coins at 4.99 is reported as "Clicked_500_$4.99".
    purchase(pack, format("Clicked_%d_$%.2f", pack->getRewardNumber(), dollars));
    playClick();
}

void BuyCoinAlert::closeMenuItemAction() {
    // Only a shop that popped up was shown; one that slid in was placed, and slides back.
    if (getParentAlert() && isDidShow()) {
        // The parent must get its touches back before the pointer to it is cleared. The base class
        // then closes a dialog that has no parent.
        getParentAlert()->restoreTouch();
        setParentAlert(nullptr);
    }
    Dialog::closeMenuItemAction();
}
