/*
 * Shows one booster with its price and sells it for the player's coins. With enough coins, a tap
 * adds the booster, takes the price, refreshes the screens around the dialog, closes it and saves.
 * With too few, nothing is charged and the coin shop opens as a child dialog. When the opener is a
 * level's start dialog, it is also brought up to date, and a pre-level booster is ticked there.
 */
#include "GameLayer/Alert/Shops/BuyItemAlert.h"

#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Alert/Shops/BuyCoinAlert.h"
#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/PlayHost.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"

using namespace engine;
using namespace zentar;

namespace {

/// The analytics service hears of each purchase as so many, at that share of the price.
constexpr int kReportedQuantity = 3;

}  // namespace

bool BuyItemAlert::createView() {
    if (!AlertBase::createView()) return false;
    place(localizedSprite("BuyItemAlert/title"), {scaled(432), resNumber(865, 534.688f, 632.376f)});
    addCloseButton(fadedButton("BuyItemAlert/close.png"), at(781, 809));
    place(sprite(format("BuyItemAlert/props_%d.png", m_boosterId)), centredAt(614));
    place(localizedSprite(format("BuyItemAlert/propsdes_%d", m_boosterId)), at(432, 380));

    MenuItem* buy = button(Pressed::Faded, [this] { return priceFace(); });
    addButton(buy, at(432, 180), [this] { buyMenuItemAction(); })->runAction(breathe());
    return true;
}

Node* BuyItemAlert::priceFace() const {
    const Booster* booster = GameConfig::sharedInstance().getBooster(m_boosterId);
    // A booster that the configuration lacks shows a price of 0, and a tap on it does nothing,
    // because buyMenuItemAction returns early.
    Node* price = numberLabel(booster ? booster->getPrice() : 0, "ItemPriceFont");
    if (ZTResolutionHelper::sharedResolutionHelper().getFitResolutionType() != kZTFitResolution768x1024)
        price->setScale(0.8f);

    Sprite* face = sprite("BuyItemAlert/button.png");
    placeRowOn(face, {sprite("BuyItemAlert/coins.png"), price}, face->getContentSize().centre(), scaled(32));
    return face;
}

void BuyItemAlert::buyMenuItemAction() {
    const Booster* booster = GameConfig::sharedInstance().getBooster(m_boosterId);
    if (!booster) return;
    GameUser& user = gameUser();
    if (user.getTotalCoins() < booster->getPrice()) {
        clickAndStopTouch();
        BuyCoinAlert* shop = BuyCoinAlert::create();
        // Set before the shop opens, because the shop reports its display once it is shown and
        // reports nothing while its origin is empty.
        shop->setFrom("BuyBooster");
        return openChild(shop);
    }

    user.addItemCount(m_boosterId, 1);
    // The cast keeps the fraction: a price of 100 goes out as 3 at about 33.33, not 3 at 33.
    ZTUmengHelper::buy(boosterAnalyticsName(m_boosterId), static_cast<float>(booster->getPrice()) / kReportedQuantity,
                       kReportedQuantity);
    user.spendTotalCoins(booster->getPrice());

    if (PlayHost* play = playHost()) play->refreshUI();
    refreshScene();
    // Booster ids count from 1 and the table of setters from 0, so booster 1 calls entry 0. Ids
    // above the pre-level count have no tick to set.
    if (levelStart() && m_boosterId <= kPreLevelBoosterCount)
        (levelStart()->*GameStartAlert::kSetItemChecked[m_boosterId - 1])(true);
    closeMenuItemAction();
    // Both the new booster and the spent coins are in place by now, so one save covers the two.
    DataSource::saveDataSource();
}

void BuyItemAlert::closeMenuItemAction() {
    // Runs on each close, with or without a purchase. The play scene's coin display is hidden only
    // if no parent dialog is left behind.
    if (levelStart()) levelStart()->refreshItemInfo();
    if (!getParentAlert() && playHost()) playHost()->hideCoinInfo();
    Dialog::closeMenuItemAction();
}

GameStartAlert* BuyItemAlert::levelStart() const {
    // The cast gives null both for no parent and for a parent of another kind, so callers have one
    // test to make.
    return dynamic_cast<GameStartAlert*>(getParentAlert());
}
