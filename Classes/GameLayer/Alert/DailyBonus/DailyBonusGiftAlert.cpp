/*
 * Claims the gift of a lucky day while the view is being built, then shows what the claim
 * returned. The paid gift is kept in m_paid, which also decides how the dialog closes: with a gift
 * its icons fly off first, without one it closes like other dialogs.
 */
#include "GameLayer/Alert/DailyBonus/DailyBonusGiftAlert.h"

#include "GameLayer/Common/Buttons.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Text.h"
#include "engine_extension/Labels/ZTLabelBMFont.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr float kGiftY = 744;

}  // namespace

bool DailyBonusGiftAlert::createView() {
    if (!AlertBase::createView()) return false;
    const Sprite* bar = place(anchored(sprite("DailyBonusGiftAlert/title_bg.png"), kAnchorBottom), centredAt(1032));
    const DailyBonusCfg* day = GameConfig::sharedInstance().getDailyBonusCfg(giftStep);
    // Still a success: the dialog appears with its title bar alone, m_paid stays empty and the
    // back key closes it.
    if (!day || day->getBonusType() != kDailyBonusLucky) return true;

    m_paid = gameUser().claimDailyBonus();
    placeRow({sprite("DailyBonusGiftAlert/" + day->getIconName()), localizedSprite("DailyBonusGiftAlert/title")},
             bar->boundingBox().centre(), scaled(13));
    showGift(*m_paid);
    addCloseButton(
        anchored(tintedButton("DailyBonusGiftAlert/btn_great_bg.png", "DailyBonusGiftAlert/great"), kAnchorBottom),
        centredAt(150));

    Skeleton* cheer = Skeleton::create("Alert/DailyBonusGiftAlert.ExportJson");
    // One below the background's order, so the animation plays behind the frame.
    place(cheer, getContentSize().at(kAnchorTop), getBackgroundNode()->getZOrder() - 1);
    cheer->play("DailyBonusGiftAlert", Skeleton::Loop::Once);
    return true;
}

void DailyBonusGiftAlert::showGift(const DailyBonusCfg& gift) {
    const bool isLives = gift.getGiftType() == kDailyBonusLives;
    const Sprite* picture =
        place(sprite(isLives ? "DailyBonusGiftAlert/heart.png" : "DailyBonusGiftAlert/coins.png"), centredAt(kGiftY));
    place(anchored(numberLabel(format("x%d", gift.getGiftNumber()), "DailyBonusGiftFont"), kAnchorBottom),
          {picture->getPosition().x, picture->boundingBox().minY()});

    // The number stands between two localized pieces: for 3 lives, the text of "DailyBonusGift1",
    // then 3, then that of "DailyBonusGift2".
    const std::string text = ZTLocalizedString::getLocalizedString(isLives ? "DailyBonusGift1" : "DailyBonusGift3") +
                             std::to_string(gift.getGiftNumber()) +
                             ZTLocalizedString::getLocalizedString(isLives ? "DailyBonusGift2" : "DailyBonusGift4");
    place(ZTLabelBMFont::create(text, "Font/DailyBonusGift.fnt", scaled(787), TextAlignment::Centre), centredAt(495));
}

// Only the click is played here, since collectAndClose stops the touches itself. The flight starts
// at kGiftY, where the gift's picture stands.
void DailyBonusGiftAlert::closeMenuItemAction() {
    if (!m_paid) return DailyGiftDialog::closeMenuItemAction();
    playClick();
    collectAndClose(*m_paid, "DailyBonusGiftAlert", centredAt(kGiftY));
}
