#include "GameLayer/Alert/Level/GuideBoosterLayer.h"

#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;
using namespace zentar;

namespace {

std::string guideTextOf(int boosterID) {
    const Booster* booster = GameConfig::sharedInstance().getBooster(boosterID);
    return booster ? booster->getGuideText() : std::string();
}

}  // namespace

GuideBoosterLayer::GuideBoosterLayer(int boosterID, const Rect& slot, std::function<void()> endGuide)
    : m_boosterID(boosterID), m_endGuide(std::move(endGuide)) {
    // The count's badge overhangs the slot at the top right.
    const float margin = resNumber(10, 5, 6.5f);
    dimAllBut({{slot.origin, {slot.size.width + margin, slot.size.height + margin}}});
    typeInBubble(guideTextOf(boosterID), resPoint({150, 1200}, {35, 500}, {35, 600}, {50, 780}, {50, 780}));
    setTouchEnabled(true);
}

bool GuideBoosterLayer::onTouchBegan(const Touch& /*touch*/) {
    if (isTyping()) {
        finishTyping();
    } else {
        removeFromParent();
        m_endGuide();
    }
    return true;
}
