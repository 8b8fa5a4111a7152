/*
 * Dims the window except for one booster's slot and types that booster's text in a bubble. Touches
 * then drive it: one during typing completes the text, and one after that closes the guide and
 * hands control back to the alert.
 */
#include "GameLayer/Alert/Level/GuideBoosterLayer.h"

#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLanguageHelper.h"

using namespace engine;
using namespace zentar;

namespace {

std::string guideTextOf(int boosterID) {
    const Booster* booster = GameConfig::sharedInstance().getBooster(boosterID);
    // A booster that is not configured gets an empty text instead of a null access.
    if (!booster) return {};
    return ZTLanguageHelper::isChinese() ? booster->getGuideText_cn() : booster->getGuideText_en();
}

}  // namespace

GuideBoosterLayer::GuideBoosterLayer(GameStartAlert* alert, int boosterID, const Rect& slot) : m_alert(alert) {
    setboosterID(boosterID);
    // The count's badge overhangs the slot at the top right.
    const float margin = resNumber(10, 5, 6.5f);
    // The origin stays put, so the margin widens the clear area only to the right and upwards.
    dimAllBut({{slot.origin, {slot.size.width + margin, slot.size.height + margin}}});
    typeInBubble(guideTextOf(boosterID), resPoint({150, 1200}, {35, 500}, {35, 600}, {50, 780}, {50, 780}));
    setTouchEnabled(true);
}

bool GuideBoosterLayer::onTouchBegan(const Touch& /*touch*/) {
    if (isTyping()) {
        finishTyping();
    } else {
        removeFromParent();
        if (GameStartAlert* alert = getAlert()) alert->endGuide();
    }
    return true;
}

GameStartAlert* GuideBoosterLayer::getAlert() const {
    return m_alert.get();
}
