/*
 * Asks for the price of one more box and passes the answer on to the chest's dialog. No coins are
 * taken here: agreeing with enough of them sets a flag and dismisses the dialog, and
 * dismissActionDone() then lets the chest open the box that is waiting. With too few coins the
 * shop opens instead. The chest has to be set before the dialog goes, or nobody hears the answer.
 */
#include "GameLayer/Alert/Missions/ActivityOpenAnotherBoxAlert.h"

#include "GameLayer/Alert/Missions/ActivityOpenBoxAlert.h"
#include "GameLayer/Alert/Missions/MissionLayout.h"
#include "GameLayer/Alert/Shops/BuyCoinAlert.h"
#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/GameNotifications.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;
using zentar::byWindowHeight;

namespace {

MenuItem* answerButton(const std::string& answer) {
    const std::string stem = "ActivityOpenAnotherBoxAlert/btn_" + answer;
    return anchored(tintedButton(stem + "_bg.png", stem), kAnchorBottom);
}

}  // namespace

bool ActivityOpenAnotherBoxAlert::createView() {
    if (!AlertBase::createView()) return false;
    place(anchored(localizedSprite("ActivityOpenAnotherBoxAlert/text"), kAnchorBottom), centredAt(434));
    Sprite* plate = place(anchored(sprite("ActivityOpenAnotherBoxAlert/icon_bg.png"), kAnchorBottom), centredAt(286));
    placeRowOn(
        plate,
        {sprite("ActivityOpenAnotherBoxAlert/coins.png"), numberLabel(getCostCoins(), "ActivityOpenAnotherBoxFont")},
        plate->getContentSize().centre(), byWindowHeight(15));
    addButton(answerButton("no"), at(241, 109), [this] { cancelMenuItemAction(); });
    addButton(answerButton("yes"), {getContentSize().width - scaled(241), scaled(109)},
              [this] { confirmMenuItemAction(); });
    return true;
}

ActivityOpenBoxAlert* ActivityOpenAnotherBoxAlert::getBoxAlert() const {
    return m_boxAlert.get();
}

void ActivityOpenAnotherBoxAlert::setBoxAlert(ActivityOpenBoxAlert* chest) {
    m_boxAlert = chest;
}

void ActivityOpenAnotherBoxAlert::confirmMenuItemAction() {
    clickAndStopTouch();
    // Decided anew at each confirmation, so coins bought in the meantime count. A balance equal to
    // the price is enough.
    setUseCoins(gameUser().getTotalCoins() >= getCostCoins());
    if (getUseCoins()) return dismiss(true);
    BuyCoinAlert* shop = BuyCoinAlert::create();
    shop->setFrom("BuyBooster");
    openChild(shop);
}

void ActivityOpenAnotherBoxAlert::cancelMenuItemAction() {
    shared<NotificationCenter>().post(kNotificationDidGetActivityBonus);
    Dialog::closeMenuItemAction();
}

void ActivityOpenAnotherBoxAlert::dismissActionDone() {
    if (ActivityOpenBoxAlert* chest = getBoxAlert()) {
        // Touch comes back after a refusal too. It has to be restored before the box opens,
        // because openBox() stops it again until the animation has ended.
        chest->restoreTouch();
        if (getUseCoins()) chest->confirmOpenBoxUseCoins();
    }
    Dialog::dismissActionDone();
}
