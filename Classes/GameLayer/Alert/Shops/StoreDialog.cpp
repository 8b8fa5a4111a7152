/*
 * Holds what the shops share: the title and close button, breathing buy buttons, price labels,
 * analytics and the call to the store. Each report is filed under the shop's event name, with the
 * origin as key and the action as value, so setFrom must come before the shop is shown.
 */
#include "GameLayer/Alert/Shops/StoreDialog.h"

#include "GameLayer/Common/Motions.h"
#include "IAP/IAPHelper.h"
#include "Model/GameData/Player/IAPProduct.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"

using namespace engine;

namespace {

constexpr float kBreathRestSeconds = 2;

}  // namespace

void StoreDialog::showActionDone() {
    Dialog::showActionDone();
    report("Display");
}

void StoreDialog::addTitleAndCloseButton(const std::string& folder) {
    place(anchored(localizedSprite(folder + "/title"), kAnchorBottom), at(557, 1284));
    addCloseButton(fadedButton(folder + "/btn_close.png"), at(1041, 1269));
}

MenuItem* StoreDialog::addBreathingButton(MenuItem* item, Point position, MenuItem::Callback action) {
    // One cycle takes 4.1 s: a 0.5 s pause, 1.6 s of movement and this 2 s rest.
    item->runAction(breathe(kBreathRestSeconds));
    return addButton(item, position, std::move(action));
}

Node* StoreDialog::priceLabel(const IAPProduct& product, bool ignoresSpaces) {
    auto* label = numberLabel(product.getPrice(), "BuyCoinPriceFont");
    label->setIgnoreSpaceCharacter(ignoresSpaces);
    return label;
}

void StoreDialog::report(std::string_view what) const {
    if (!m_from.empty()) zentar::ZTUmengHelper::event(m_event, {{m_from, what}});
}

void StoreDialog::purchase(IAPProduct* product, std::string_view reportedAs) const {
    IAPHelper::sharedIAPHelper().purchaseProduct(product);
    report(reportedAs);
    // With no origin set, the helper keeps the one it had.
    if (!m_from.empty()) IAPHelper::sharedIAPHelper().setFrom(m_from);
}
