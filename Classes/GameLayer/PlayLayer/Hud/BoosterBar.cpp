/*
 * Two panels take turns at the bottom of the screen: the bar with its slots, and a description
 * built afresh for each armed booster. A tap on a slot goes to the controller, while
 * enterItemUse() and exitItemUse() swap the panels. Each swap begins by holding the touch gate and
 * stopping the hints, and its last action releases the gate and restarts the hint wait. The build
 * must come first, since the slides and the hiding position use the bottom frame.
 */
#include "GameLayer/PlayLayer/Hud/BoosterBar.h"

#include "GameLayer/Common/Widgets/ChooseItemButton.h"
#include "GameLayer/PlayLayer/Hud/HudMenu.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameSound.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr Color kCrayonFrameColor{230, 240, 187};
constexpr Color kFrameColor{230, 168, 136};

Point barPosition() {
    return {winSize().width / 2, resNumber(175, 69, 102, 118, 125.92812f)};
}

MenuItem* lockedSlot() {
    MenuItem* slot = MenuItemSprite::create(sprite("GameStartAlert/prop_locked.png"), nullptr);
    slot->setEnabled(false);
    return slot;
}

Node* descriptionOf(int boosterId) {
    const float y = barPosition().y;
    const Point intro{resNumber(895, 367, 440), y};
    // The parts are placed in scene coordinates, so with this node at the origin the description
    // lies exactly where the bar was.
    Node* description = Node::create();
    placeOn(description, sprite("PlayLayerUI/bottomframe.png"), barPosition());
    placeOn(description, sprite(format("GameStartAlert/props_%d.png", boosterId)), {resNumber(214, 74, 89), y});
    placeOn(description, sprite("PlayLayerUI/itemintro.png"), intro);
    placeOn(description, localizedSprite(format("PlayLayerUI/propsdes_%d", boosterId)), intro);
    return description;
}

}  // namespace

void BoosterBar::build() {
    // The level box and the slots are both attached to this frame, so it has to exist before they
    // are added.
    m_pBottomFrame = placeOn(&m_layer, sprite("PlayLayerUI/bottomframe.png"), barPosition(), play_z::kHud);
    addLevelBox();
    addSlots();
}

void BoosterBar::addLevelBox() {
    Sprite* box = placeOn(m_pBottomFrame, sprite("PlayLayerUI/levelinfo.png"),
                          resPoint({207, 115}, {92, 55}, {90, 68}, {107, 83}, {107, 83}), play_z::kHud);
    placeRowOn(
        box,
        {localizedSprite("PlayLayerUI/level"), numberLabel(m_layer.getLevelCfg().getLevel(), "GameLevelTitleFont")},
        box->getContentSize().centre(), resNumber(20, 8, 10));
}

void BoosterBar::addSlots() {
    m_pItemMenu = addHudMenu(*m_pBottomFrame);
    m_layer.touchGate().add(m_pItemMenu);

    Point position = resPoint({563, 115}, {226, 55}, {226, 68}, {275, 82}, {275, 82});
    // Each entry points at the member that will hold its button. A locked slot leaves that member
    // null, which refresh() and getButton() allow for.
    const std::pair<int, ChooseItemButton**> slots[]{{kBoosterCrayon, &m_pItemButton1},
                                                     {kBoosterBomb, &m_pItemButton2},
                                                     {kBoosterRocket, &m_pItemButton3},
                                                     {kBoosterSameColor, &m_pItemButton4}};
    for (const auto& [id, slot] : slots) {
        const Booster* booster = GameConfig::sharedInstance().getBooster(id);
        // A booster without a configuration entry counts as unlocked.
        if (booster && m_layer.getLevelCfg().getLevel() < booster->getUnlockLevel()) {
            placeOn(m_pItemMenu, lockedSlot(), position);
        } else {
            auto* button = ChooseItemButton::createWithType(id, "GameStartAlert", [this, id = id] { itemAcion(id); });
            button->refresh(gameUser().getItemCount(id), false, false);
            *slot = placeOn(m_pItemMenu, button, position);
        }
        // Locked slots take up room too, so each booster keeps its place on every level.
        position.x += resNumber(260, 108, 110, 129, 129);
    }
}

void BoosterBar::refresh() {
    for (ChooseItemButton* button : buttons()) {
        if (!button) continue;
        const int count = gameUser().getItemCount(button->getType());
        button->refresh(count, false, count < 1);
    }
}

ChooseItemButton* BoosterBar::getButton(int boosterId) const {
    for (ChooseItemButton* button : buttons())
        if (button && button->getType() == boosterId) return button;
    return nullptr;
}

void BoosterBar::itemAcion(int boosterId) {
    gameSound().playEffect(SoundEffect::ButtonClick);
    m_layer.controller().itemAction(m_layer, boosterId);
}

void BoosterBar::enterItemUse(int boosterId) {
    beginSlide();
    setCurrentItem(boosterId);
    // The target is the resting height mirrored below the screen's edge, for example from 175 to
    // -175.
    m_pBottomFrame->runAction(ease(Ease::ExponentialIn, moveTo(kSlideSeconds, {barPosition().x, -barPosition().y})));

    // The last description stays attached, out of sight, after exitItemUse(), so it is dropped
    // here. A pulsing frame that is still on it goes with it.
    if (m_pItemDescription) m_pItemDescription->removeFromParent();
    m_pItemDescription = placeOn(&m_layer, descriptionOf(boosterId), {0, descriptionHidingY()}, play_z::kHud);
    m_pulsingFrame = m_pItemDescription->addChild(createPulsingFrame(boosterId));
    // The description waits 0.2 seconds for the bar to get out of the way and slides for 0.3, so
    // touches stay held for half a second.
    m_pItemDescription->runAction(
        sequence(delay(0.2f), ease(Ease::ExponentialOut, moveTo(kSlideSeconds, {})), call([this] { endSlide(); })));
}

void BoosterBar::exitItemUse() {
    beginSlide();
    // This has to precede endSlide(), because Hints::restart() does nothing while a booster is
    // armed.
    setCurrentItem(kNoItem);
    if (m_pulsingFrame) std::exchange(m_pulsingFrame, nullptr)->removeFromParent();
    if (m_pItemDescription) m_pItemDescription->runAction(moveTo(kSlideSeconds, {0, descriptionHidingY()}));
    m_pBottomFrame->runAction(sequence(moveTo(kSlideSeconds, barPosition()), call([this] { endSlide(); })));
}

void BoosterBar::beginSlide() {
    m_layer.touchGate().hold(TouchGate::Hold::BoosterBar);
    m_layer.hints().stop();
    // Stopping the actions also cancels the endSlide() call of an unfinished slide, which would
    // otherwise release the gate in the middle of the new one.
    m_pBottomFrame->stopAllActions();
    if (m_pItemDescription) m_pItemDescription->stopAllActions();
}

void BoosterBar::endSlide() {
    // The release comes before the restart, since the hints do not start their wait behind a
    // closed gate.
    m_layer.touchGate().release(TouchGate::Hold::BoosterBar);
    m_layer.hints().restart();
}

Node* BoosterBar::createPulsingFrame(int boosterId) const {
    const float thickness = resNumber(35, 20, 22);
    const float width = winSize().width;
    const float height = winSize().height - m_layer.hud().getHeight();
    const Color color = boosterId == kBoosterCrayon ? kCrayonFrameColor : kFrameColor;

    Node* frame = Node::create();
    // The upright strips take the full height and the level ones fit between them, so the
    // translucent corners do not overlap. With a width of 1000 and a thickness of 35, the level
    // strips run from 35 to 965. One pulse lasts 2.5 seconds.
    for (const Rect& side : {Rect{0, 0, thickness, height}, Rect{width - thickness, 0, thickness, height},
                             Rect{thickness, 0, width - 2 * thickness, thickness},
                             Rect{thickness, height - thickness, width - 2 * thickness, thickness}}) {
        placeOn(frame, ColorLayer::create(color, 0, side.size), side.origin)
            ->runAction(repeatForever(sequence(delay(0.5f), fadeIn(0.8f), delay(0.4f), fadeOut(0.8f))));
    }
    return frame;
}

float BoosterBar::descriptionHidingY() const {
    // This puts the top edge of the description at the bottom of the screen: with a bar at 175 and
    // a frame 350 high, the node goes to -350 and the frame's centre to -175.
    return -barPosition().y - m_pBottomFrame->getContentSize().height / 2;
}
