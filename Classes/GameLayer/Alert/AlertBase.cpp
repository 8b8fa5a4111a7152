/*
 * Carries a dialog from showing to removal. Showing adds it to a parent, tells the delegate and
 * moves the picture in while the shadow fades; showActionDone then enables the menu. Dismissal
 * disables the menu, plays the way out and ends in dismissActionDone, which removes the dialog.
 * Flags set at the start of each half keep it from running twice. A pushed dialog becomes a child
 * of its opener, which slides aside and is brought back by popAlert.
 */
#include "GameLayer/Alert/AlertBase.h"

#include <optional>

#include "ZTKit/Screen/ZTResValue.h"
#include "engine/scene/ColorLayer.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

constexpr int kShadowZOrder = -11;
constexpr float kPopShadowSeconds = 0.2f;
constexpr float kSlideShadowSeconds = 0.4f;

// None and Pop have no side, and callers take the empty result as the sign to scale the picture in
// place.
std::optional<Point> sideOf(AlertAnimationType type) {
    switch (type) {
        case AlertAnimationType::Left: return Point{-1, 0};
        case AlertAnimationType::Right: return Point{1, 0};
        case AlertAnimationType::Top: return Point{0, 1};
        case AlertAnimationType::Bottom: return Point{0, -1};
        default: return std::nullopt;
    }
}

/// Winds up against the direction, travels past the end, and settles on it.
Action slide(Point from, Point to, Point direction) {
    // With direction (1, 0) and an overshoot of 13, a slide from x = 0 to x = 100 goes to -13,
    // then 113, then 100.
    const Point overshoot = direction * zentar::ZTResNumber(13, 13, 15, 15, 30).floatValue();
    return sequence(moveTo(0.1f, from - overshoot), ease(Ease::SineInOut, moveTo(0.25f, to + overshoot)),
                    moveTo(0.15f, to));
}

}  // namespace

bool AlertBase::initWithBackgroundNode(Node* picture) {
    setTag(kAlertTag);
    setBackgroundNode(picture);
    setTouchPriority(kAlertTouchPriority);
    setTouchEnabled(true);
    return true;
}

bool AlertBase::createView() {
    if (!LayerBoard::createView()) return false;
    // The dialog itself takes every touch, so its menu needs a priority of its own to be asked
    // first.
    getMenu()->setTouchPriority(kAlertMenuTouchPriority);
    getMenu()->setEnabled(false);
    setShowShadowLayer(true);
    return true;
}

// The shadow and pushed dialogs stay outside the container, or they would scale and slide along
// with the picture. Before there is a container, everything goes into the dialog itself.
Node& AlertBase::parentFor(const Node& child) {
    Node* container = getBackgroundNode();
    const bool standsApart =
        !container || &child == container || &child == m_shadow || dynamic_cast<const AlertBase*>(&child);
    return standsApart ? *this : *container;
}

void AlertBase::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (getMenu()) getMenu()->setEnabled(enabled);
}

void AlertBase::setShowShadowLayer(bool show, Layer* layer) {
    // Showing again without a layer keeps the present shadow; hiding, or passing a different
    // layer, drops it first.
    if (!show || (layer && layer != m_shadow)) removeChild(std::exchange(m_shadow, nullptr));
    if (!show) return;
    if (m_shadow) return m_shadow->setVisible(true);

    // Set before the child is added, because parentFor knows the shadow by this field.
    m_shadow = layer ? layer : ColorLayer::create(kBlack, kAlertShadowOpacity);
    m_shadow->setAnchorPoint(kAnchorCentre);
    m_shadow->setIgnoreAnchorForPosition(false);
    m_shadow->setPosition(getContentSize().centre());
    addChild(m_shadow, kShadowZOrder);
}

void AlertBase::showInNode(Node* parent, AlertAnimationType type) {
    // The type is a scoped enum, so the true below can only choose the bool overload and this one
    // never calls itself.
    m_animationType = type;
    showInNode(parent, true);
}

void AlertBase::showInNode(Node* parent, bool animated) {
    if (!parent || isDidShow()) return;
    // Marked before the parent and the delegate are involved, so a nested call to show returns at
    // once.
    markDidShow();
    setAnchorPoint(kAnchorCentre);
    setIgnoreAnchorForPosition(false);
    // Centres on the window wherever the parent lies: with an unscaled parent whose origin is at
    // (100, 0), a window centre of (384, 512) becomes (284, 512).
    setPosition(parent->convertToNodeSpace(winSize().centre()));
    parent->addChild(this, kAlertZOrder);
    if (m_delegate) m_delegate->alertWillShow(*this);
    animated&& m_animationType != AlertAnimationType::None ? animateShow() : showActionDone();
}

void AlertBase::dismiss(AlertAnimationType type) {
    m_animationType = type;
    dismiss(true);
}

void AlertBase::dismiss(bool animated) {
    if (isDidDismiss()) return;
    markDidDismiss();
    setEnabled(false);
    if (m_delegate) m_delegate->alertWillDismiss(*this);
    animated&& m_animationType != AlertAnimationType::None ? animateDismiss() : dismissActionDone();
}

void AlertBase::animateShow() {
    const auto side = sideOf(m_animationType);
    if (m_shadow) {
        m_shadow->stopAllActions();
        m_shadow->setOpacity(0);
        m_shadow->runAction(side ? ease(Ease::SineIn, fadeTo(kSlideShadowSeconds, kAlertShadowOpacity))
                                 : ease(Ease::SineOut, fadeTo(kPopShadowSeconds, kAlertShadowOpacity)));
    }
    if (!side) getBackgroundNode()->setScale(0);
    const Action pop = sequence(ease(Ease::SineOut, scaleTo(0.2f, 1.1f)), ease(Ease::SineIn, scaleTo(0.2f, 1)));
    // One that was dismissed on its way in must not come alive on its way out.
    getBackgroundNode()->runAction(sequence(side ? slideIn(*side) : pop, call([this] {
                                                if (!isDidDismiss()) showActionDone();
                                            })));
}

void AlertBase::animateDismiss() {
    const auto side = sideOf(m_animationType);
    if (m_shadow) {
        // A dismissal can come while the shadow is still fading in, and the two fades would pull
        // against each other.
        m_shadow->stopAllActions();
        if (!side) m_shadow->setOpacity(kAlertShadowOpacity);
        m_shadow->runAction(side ? ease(Ease::SineOut, fadeTo(kSlideShadowSeconds, 0)) : fadeTo(kPopShadowSeconds, 0));
    }
    const Action shrink = sequence(scaleTo(0.2f, 1.1f), spawn(scaleTo(0.1f, 0.8f), fadeTo(0.1f, 0)));
    getBackgroundNode()->runAction(sequence(side ? slideOut(*side) : shrink, call([this] { dismissActionDone(); })));
}

Action AlertBase::slideIn(Point side) {
    const Point rest = getContentSize().centre();
    // Starts one window width or height away from rest, then travels against the side it came
    // from.
    getBackgroundNode()->setPosition(rest + winSize().at(side));
    return slide(getBackgroundNode()->getPosition(), rest, -side);
}

Action AlertBase::slideOut(Point side) const {
    return slide(getBackgroundNode()->getPosition(), getContentSize().centre() + winSize().at(side), side);
}

// The opener's shadow stays up for both, so the other one's is turned off. With Right, the new
// dialog enters from the right while this one leaves to the left.
void AlertBase::pushAlert(AlertBase* other, AlertAnimationType type) {
    if (!other) return;
    other->setShowShadowLayer(false);
    other->showInNode(this, type);
    other->markFromPush();
    setEnabled(false);
    if (const auto side = sideOf(type)) getBackgroundNode()->runAction(slideOut(-*side));
}

void AlertBase::popAlert(AlertAnimationType type) {
    auto* opener = dynamic_cast<AlertBase*>(getParent());
    // A dialog whose parent is not a dialog has no opener, and the call does nothing. A second pop
    // stops here too, before it could move the opener again.
    if (!opener || isDidDismiss()) return;
    if (const auto side = sideOf(type))
        opener->getBackgroundNode()->runAction(
            sequence(opener->slideIn(-*side), call([opener] { opener->showActionDone(); })));
    dismiss(type);
}

void AlertBase::showActionDone() {
    if (m_shadow) m_shadow->setOpacity(kAlertShadowOpacity);
    if (m_delegate) m_delegate->alertDidShow(*this);
    setEnabled(true);
}

void AlertBase::dismissActionDone() {
    if (m_shadow) m_shadow->setOpacity(0);
    giveBackKeyBack();
    if (m_delegate) m_delegate->alertDidDismiss(*this);
    // Comes last, because removal may release the dialog; the delegate has heard of it while it
    // was still in place.
    removeFromParent();
}

void AlertBase::removeFromParent() {
    unload();
    LayerBoard::removeFromParent();
}

void AlertBase::onBackKey() {
    setBackKeyEnabled(false);
    if (getMenu()) getMenu()->setEnabled(false);
    // Leaves by whichever animation type was set last; with None it closes within this call.
    dismiss(true);
}
