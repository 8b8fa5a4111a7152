/*
 * Draws the parts of a tutorial: the dimmed window with its holes, the speech bubble with the
 * girl, and the arrows. A bubble must be added before it can slide in, since sliding starts from
 * the place it was given. The typing flag links the animation to its user: it goes up when typing
 * starts, and comes down when the text is complete or finishTyping cuts it short.
 */
#include "GameLayer/Common/Guide/GuideOverlay.h"

#include "GameLayer/Common/Pictures.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/DrawNode.h"
#include "engine/time/Actions.h"
#include "engine_extension/Labels/ZTLabelBMFontAnimated.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr std::uint8_t kShadeOpacity = 178;
constexpr float kTypingSeconds = 1;
constexpr float kSlideSeconds = 0.6f;

/// The picture points to the right.
float rotationOf(ArrowDirection direction) {
    // Degrees run clockwise, so a quarter turn points the picture down and three quarters point it
    // up.
    switch (direction) {
        case ArrowDirection::Up: return 270;
        case ArrowDirection::Down: return 90;
        case ArrowDirection::Left: return 180;
        case ArrowDirection::Right: break;
    }
    return 0;
}

}  // namespace

GuideOverlay::GuideOverlay() {
    setTouchPriority(kGuideTouchPriority);
}

void GuideOverlay::dimAllBut(const std::vector<Rect>& holes) {
    DrawNode* stencil = DrawNode::create();
    for (const Rect& hole : holes) stencil->addRect(hole);

    ClippingNode* shade = addChild(ClippingNode::create(stencil));
    shade->setContentSize(winSize());
    // Inverted, the stencil keeps the shade out of the holes. Otherwise the shade would show in
    // the holes alone.
    shade->setInverted(true);
    shade->addChild(ColorLayer::create(kBlack, kShadeOpacity));
}

void GuideOverlay::typeInBubble(std::string_view text, Point position) {
    addBubble(text, position);
    // With no label there is nothing to type. The flag stays down, so the first touch already ends
    // the step.
    if (!m_pContentLabel) return;
    // Raised before the animation starts, because the callback at its end lowers it.
    m_bTyping = true;
    m_pContentLabel->animateInTypewriter(kTypingSeconds, false, [this] { didUpdatedContent(); });
}

void GuideOverlay::showInBubble(std::string_view text, Point position) {
    addBubble(text, position);
    if (m_pContentLabel) m_pContentLabel->setAlignment(TextAlignment::Centre);
}

void GuideOverlay::addBubble(std::string_view text, Point position) {
    setDialogSprite(placeOn(this, anchored(sprite("Guide/bg_text.png"), kAnchorBottomLeft), position));
    placeOn(m_pDialogSprite, anchored(sprite("Guide/girl.png"), kAnchorBottomLeft),
            resPoint({20, 300}, {10, 150}, {12.2, 183}), -1);

    const std::string font = ZTLanguageHelper::localizedPicture("Font/GuideFont", ".fnt");
    m_pContentLabel = ZTLabelBMFontAnimated::create(text, font, resNumber(1080, 496, 580));
    if (!m_pContentLabel) return;
    // The text sits a little below the middle of the bubble.
    const Point drop{0, resNumber(35, 13, 16) / 2};
    placeOn(m_pDialogSprite, anchored(m_pContentLabel, kAnchorCentre),
            m_pDialogSprite->getContentSize().centre() - drop);
}

void GuideOverlay::slideBubbleIn() {
    const float windowWidth = winSize().width;
    // In a window 1080 wide, a bubble whose corner is at 50 starts at minus its own width, just
    // outside the left edge. One whose corner is beyond 540 starts at 1080, just outside the right
    // edge.
    slideBubbleIn(m_pDialogSprite->getPosition().x > windowWidth / 2 ? windowWidth
                                                                     : -m_pDialogSprite->getContentSize().width);
}

void GuideOverlay::slideBubbleIn(float fromX) {
    // Read before the bubble is moved out, or it would slide to where it already is.
    const Point rest = m_pDialogSprite->getPosition();
    m_pDialogSprite->setPositionX(fromX);
    m_pDialogSprite->runAction(ease(Ease::BackOut, moveTo(kSlideSeconds, rest)));
}

void GuideOverlay::finishTyping() {
    // Lowers the flag and tests its old value in one step, so a call after the typing has ended
    // changes nothing.
    if (!std::exchange(m_bTyping, false)) return;
    m_pContentLabel->stopActionsOnAllSprites();
    // Characters stopped halfway would keep the scale they had reached, so all are set to full
    // size.
    m_pContentLabel->setAllCharsScale(1);
}

Sprite* GuideOverlay::addArrow(Point position, ArrowDirection direction) {
    Sprite* arrow = placeOn(this, sprite("Guide/arrow.png"), position);
    arrow->setRotation(rotationOf(direction));
    return arrow;
}
