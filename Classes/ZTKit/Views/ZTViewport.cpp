/*
 * Wraps the drawing of the children in a scissor pair and keeps the timing of a drag. A drag runs
 * through beginDrag, then noteMove for the moves applied, then releaseVelocity, which share the
 * last delta and two times.
 */
#include "ZTKit/Views/ZTViewport.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace zentar {
namespace {

constexpr int kTouchPriority = -100;

}  // namespace

ZTViewport::ZTViewport(Size viewSize) {
    Node::setContentSize(viewSize);
    adopt(m_container);
    setAnchorPoint(kAnchorBottomLeft);
    setIgnoreAnchorForPosition(false);
    setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
}

Size ZTViewport::atLeastOne(Size size) {
    return {size.width > 0 ? size.width : 1, size.height > 0 ? size.height : 1};
}

void ZTViewport::visit(Renderer& renderer, const Transform& parent) {
    beforeDraw(renderer, parent);
    Layer::visit(renderer, parent);
    afterDraw(renderer);
}

void ZTViewport::beforeDraw(Renderer& renderer, const Transform& parent) {
    // The choice is copied, so that switching the clipping during the visit cannot leave a scissor
    // without its end.
    m_drawsClipped = m_clips;
    if (m_drawsClipped) renderer.beginScissor(parent.apply(boundingBox()));
}

void ZTViewport::afterDraw(Renderer& renderer) {
    if (std::exchange(m_drawsClipped, false)) renderer.endScissor();
}

bool ZTViewport::beginDrag(const Touch& touch) {
    if (m_clips && !Rect{{}, getBoundSize()}.contains(convertToNodeSpace(touch.location))) return false;
    m_dragging = false;
    m_lastDelta = {};
    m_previousMoveTime = m_lastMoveTime = shared<Clock>().now();
    return true;
}

void ZTViewport::noteMove(Point appliedDelta) {
    m_lastDelta = appliedDelta;
    // After moves at 1.00 and 1.02 seconds the previous time is 1.00, so a release at 1.05 divides
    // the last delta by 0.05.
    m_previousMoveTime = std::exchange(m_lastMoveTime, shared<Clock>().now());
}

Point ZTViewport::releaseVelocity(double shortestTime) const {
    const double elapsed = std::max(shared<Clock>().now() - m_previousMoveTime, shortestTime);
    return elapsed > 0 ? m_lastDelta / static_cast<float>(elapsed) : Point{};
}

}  // namespace zentar
