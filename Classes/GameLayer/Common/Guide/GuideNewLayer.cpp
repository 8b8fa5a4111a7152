/*
 * Runs one tutorial step: it dims all but a hole, types a text into the bubble and waits. A touch
 * during typing completes the text, and the next one ends the step, while the back key ends it
 * straight away.
 */
#include "GameLayer/Common/Guide/GuideNewLayer.h"

#include "GameLayer/Common/Motions.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

// A delegate that is not an Object leaves the weak pointer null. It is then never told, and the
// step removes itself.
GuideNewLayer::GuideNewLayer(GuideNewLayerDelegate* delegate, const Rect& hole, std::string_view text)
    : m_delegate(delegate), m_delegateLife(dynamic_cast<const Object*>(delegate)) {
    dimAllBut({hole});
    typeInBubble(text, zentar::resPoint({50, 250}, {35, 120}, {35, 150}, {50, 160}, {50, 190}));
    setTouchEnabled(true);
    setBackKeyEnabled(true);
}

void GuideNewLayer::setArrow(Point position, ArrowDirection direction) {
    Sprite* arrow = addArrow(position, direction);
    // A fifth of the picture's width, turned with the arrow: a picture 100 wide bobs by 20 the way
    // it points.
    const Point forwards{arrow->getContentSize().width / 5, 0};
    arrow->runAction(nudge(Transform::rotation(arrow->getRotation()).apply(forwards)));
}

bool GuideNewLayer::onTouchBegan(const Touch& /*touch*/) {
    if (isTyping())
        finishTyping();
    else
        finishStep();
    return true;
}

void GuideNewLayer::finishStep() {
    // A step that has outlived its delegate would otherwise swallow every touch for good.
    if (GuideNewLayerDelegate* delegate = getDelegate())
        delegate->touched(this);
    else
        removeFromParent();
}
