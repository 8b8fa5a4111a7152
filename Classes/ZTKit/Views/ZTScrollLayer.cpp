/*
 * Scrolls a container inside a view: under the finger, by a glide after release or to a given
 * offset, and eases it back when it is out of bounds. A touch stops a running glide, moves shift
 * the container with resistance at the edges, and the release starts a glide that goes on frame by
 * frame until both axes are at rest. Each axis has its own velocity, braking and relocating flag,
 * so one can ease back while the other still glides.
 */
#include "ZTKit/Views/ZTScrollLayer.h"

#include <algorithm>

#include "engine/time/Actions.h"

using namespace engine;

namespace zentar {
namespace {

using enum ZTScrollLayerBounces;

constexpr std::string_view kGlide = "scrollDecelerating";
constexpr std::string_view kRelocationCheck = "checkRelocateScroll";
// The axis is added to this tag, which gives the eases on x and y the tags 10 and 11, so the
// offset change must keep a tag outside that pair.
constexpr int kRelocateXTag = 10;
constexpr int kOffsetChangeTag = 12;

constexpr float kRelocateSeconds = 0.8f;
constexpr float kOffsetChangeSpeed = 400;
constexpr float kOffsetChangeEaseRate = 3.2f;
constexpr double kShortestFling = 0.01;
constexpr float kRestingSpeed = 1;
constexpr float kLeastBraking = 10000;
constexpr float kTurningSpeed = 60;
/// The shares of the view that a glide may overshoot by, with strong and with weak bounces.
constexpr float kStrongBounceShare = 0.25f;
constexpr float kWeakBounceShare = 0.5f;

/// Moves one coordinate and leaves the other free for the finger.
Action moveAlong(Axis axis, float duration, float target) {
    // Each step keeps whatever else has moved the node since the last one. Easing from 100 to 0,
    // the node is at 50 half way; if the finger has it at 60 when t is 0.75, the disturbance is 10
    // and the node goes to 25 + 10 = 35. It then ends at 10, not 0.
    return tween(duration, [=](Node& node) -> Progress {
        const float distance = target - along(node.getPosition(), axis);
        return [&node, axis, target, distance, left = distance](float t) mutable {
            Point position = node.getPosition();
            const float disturbance = along(position, axis) - (target - left);
            left = distance * (1 - t);
            along(position, axis) = target - left + disturbance;
            node.setPosition(position);
        };
    });
}

/// A move of the container's x alone.
struct ZTScrollLayerMoveX {
    static Action create(float duration, Point target) { return moveAlong(Axis::X, duration, target.x); }
};

/// A move of the container's y alone.
struct ZTScrollLayerMoveY {
    static Action create(float duration, Point target) { return moveAlong(Axis::Y, duration, target.y); }
};

}  // namespace

ZTScrollLayer::ZTScrollLayer(Size viewSize, Size contentSize) : ZTViewport(viewSize) {
    getContainer()->setContentSize(contentSize);
}

// The glide applies this once a frame, whatever the frame's length: a speed of 600 falls below 1
// after 125 frames at 0.95, but after 15 at 0.65.
float ZTScrollLayer::decelerationRateValue() const {
    switch (m_decelerationRate) {
        case ZTScrollLayerDecelerationRate::Slow: return 0.9f;
        case ZTScrollLayerDecelerationRate::Fast: return 0.8f;
        case ZTScrollLayerDecelerationRate::Fastest: return 0.65f;
        default: return 0.95f;
    }
}

void ZTScrollLayer::setContentSize(Size size) {
    getContainer()->setContentSize(atLeastOne(size));
    relocateWhereNeeded(false);
}

void ZTScrollLayer::setBoundSize(Size size) {
    // The node's own size is the view, while this class's setContentSize would resize the
    // container.
    Node::setContentSize(atLeastOne(size));
    relocateWhereNeeded(false);
}

void ZTScrollLayer::setContentOffset(Point offset, bool animated) {
    stopRelocating();
    if (animated) {
        const Point way = offset - getContentOffset();
        const float duration = std::max(std::abs(way.x), std::abs(way.y)) / kOffsetChangeSpeed;
        getContainer()->runAction(
            sequence(easeOut(moveTo(duration, offset), kOffsetChangeEaseRate), call([this] { checkShouldRelocate(); })),
            kOffsetChangeTag);
        return watchRelocation();
    }
    getContainer()->setPosition(offset);
    checkShouldRelocate();
    unschedule(kRelocationCheck);
    didScroll();
}

bool ZTScrollLayer::isOutOfBounds(Axis axis) const {
    const float offset = along(getContentOffset(), axis);
    // With a view of 300 and content of 800 the bounds are -500 to 0. Content of 200 would give a
    // minimum of 100, which is cut to 0, so it can rest at 0 only.
    return offset > 0 || offset < std::min(0.f, minOffset(axis));
}

bool ZTScrollLayer::shouldRelocate(Axis axis) const {
    return !relocating(axis) && isOutOfBounds(axis);
}

void ZTScrollLayer::relocateWhereNeeded(bool animated) {
    if (shouldRelocateX()) relocateContainerX(animated);
    if (shouldRelocateY()) relocateContainerY(animated);
}

void ZTScrollLayer::relocateAlong(Axis axis, bool animated) {
    if (relocating(axis)) return;
    Point target = getContentOffset();
    along(target, axis) = std::clamp(along(target, axis), std::min(0.f, minOffset(axis)), 0.f);
    if (!animated) {
        getContainer()->setPosition(target);
        return didScroll();
    }
    relocating(axis) = true;
    const bool alongX = axis == Axis::X;
    const Action move = alongX ? ZTScrollLayerMoveX::create(kRelocateSeconds, target)
                               : ZTScrollLayerMoveY::create(kRelocateSeconds, target);
    getContainer()->runAction(sequence(ease(Ease::ExponentialOut, move),
                                       call([this, alongX] { alongX ? didRelocatedX() : didRelocatedY(); })),
                              kRelocateXTag + static_cast<int>(axis));
    watchRelocation();
}

void ZTScrollLayer::stopRelocating() {
    getContainer()->stopAllActions();
    // The stopped actions never reach the calls that clear these flags, and a flag left set would
    // keep its axis from easing back again.
    m_relocating = {};
}

void ZTScrollLayer::watchRelocation() {
    schedule(kRelocationCheck, [this](float) { checkRelocateScroll(); });
}

void ZTScrollLayer::checkRelocateScroll() {
    // Comes before the flags are tested, so that the resting position is reported too once an ease
    // has ended.
    didScroll();
    if (!relocating(Axis::X) && !relocating(Axis::Y)) unschedule(kRelocationCheck);
}

bool ZTScrollLayer::onTouchBegan(const Touch& touch) {
    if (m_style == ZTScrollLayerStyle::None || !beginDrag(touch)) return false;
    stopGliding();
    // An ease back may run on under the finger, since its steps keep what a drag adds.
    getContainer()->stopActionByTag(kOffsetChangeTag);
    // The stopped glide or offset change may have left the container out of bounds with nothing
    // else to bring it back.
    checkShouldRelocate();
    return true;
}

void ZTScrollLayer::onTouchMoved(const Touch& touch) {
    if (!std::exchange(m_dragging, true) && m_delegate) m_delegate->scrollLayerWillBeginDragging(*this);
    Point delta = touch.delta();
    if (m_style == ZTScrollLayerStyle::Horizontal) delta.y = 0;
    if (m_style == ZTScrollLayerStyle::Vertical) delta.x = 0;

    Point offset = getContentOffset();
    for (const Axis axis : kAxes) {
        along(delta, axis) = resistedDelta(axis, along(delta, axis));
        along(offset, axis) += along(delta, axis);
        // A negative limit skips the clamp, and resistance alone then holds the drag back.
        const float slack = m_bounces == None ? 0 : maxBounceDistance(axis);
        if (slack >= 0) along(offset, axis) = clampToEdges(axis, along(offset, axis), slack);
    }
    getContainer()->setPosition(offset);
    noteMove(delta);
    didScroll();
}

void ZTScrollLayer::onTouchEnded(const Touch& /*touch*/) {
    if (!std::exchange(m_dragging, false)) return;
    m_velocity = releaseVelocity(kShortestFling);
    // An axis still marked as easing would be refused a new ease. If the container is left out of
    // bounds here, the first glide frame brakes it and eases it back, even at zero speed.
    if (relocating(Axis::X) || relocating(Axis::Y)) stopRelocating();
    if (m_delegate)
        m_delegate->scrollLayerDidEndDragging(*this, m_velocity.x >= kRestingSpeed || m_velocity.y >= kRestingSpeed);
    m_braking = {-1, -1};
    schedule(kGlide, [this](float dt) { scrollDecelerating(dt); });
}

float ZTScrollLayer::resistedDelta(Axis axis, float delta) {
    if (minOffset(axis) >= 0) return 0;
    const float offset = along(getContentOffset(), axis);
    const bool pushesStart = offset >= edges(axis).start && delta > 0;
    if (!pushesStart && !(offset <= edges(axis).end && delta < 0)) return delta;
    // Comes before the resistance, so that strong bounces are measured from the edges as the
    // subclass leaves them.
    didPushEdge(pushesStart);
    return delta * resistance(axis);
}

float ZTScrollLayer::resistance(Axis axis) const {
    if (m_bounces == None) return 0;
    const bool strong = m_bounces == Strong;
    const float view = along(getBoundSize(), axis);
    const float offset = along(getContentOffset(), axis);
    // Weak bounces measure from the content's own edges, even where a subclass has moved its edges
    // inwards. An offset still within them gives a negative overshoot, and the last cap then
    // yields the full share.
    const Edges from = strong ? edges(axis) : ZTScrollLayer::edges(axis);
    const float over = offset >= from.start ? offset - from.start : from.end - offset;
    const float reach = strong ? getBoundSize().width / (axis == Axis::X ? 4.f : 2.f) : view / 2;

    const float firmness = strong ? 0.5f : 1;
    // Across a view 400 wide, strong bounces reach 100 points: the drag keeps 0.25 of its length
    // until 50 points past the edge, 0.125 at 75 and nothing from 100 on. Weak bounces reach 200
    // and keep up to 0.5.
    float factor = std::max(0.f, reach - over) * firmness / reach;
    if (maxBounceDistance(axis) >= 0) factor = std::min(factor, maxBounceDistance(axis) / view);
    return std::min(factor, firmness / 2);
}

float ZTScrollLayer::clampToEdges(Axis axis, float offset, float slack) const {
    // With edges at 0 and -500 and a slack of 50, -580 becomes -550 and 70 becomes 50.
    if (offset < 0) return std::max(offset, edges(axis).end - slack);
    return offset > 0 ? std::min(offset, edges(axis).start + slack) : offset;
}

float ZTScrollLayer::bounceShare() const {
    return m_bounces == Weak ? kWeakBounceShare : kStrongBounceShare;
}

float ZTScrollLayer::bounceRoom(Axis axis, float shareOfView) const {
    if (m_bounces == None) return 0;
    const float room = along(getBoundSize(), axis) * shareOfView;
    return maxBounceDistance(axis) >= 0 ? std::min(room, maxBounceDistance(axis)) : room;
}

float ZTScrollLayer::limitGlide(Axis axis, float offset, float slack) {
    return clampToEdges(axis, offset, slack);
}

void ZTScrollLayer::stopGliding() {
    unschedule(kGlide);
}

void ZTScrollLayer::scrollDecelerating(float dt) {
    // Taken before anything moves, so that an axis braked in this frame is not slowed a second
    // time by the deceleration rate.
    const std::array outside{isOutOfBounds(Axis::X), isOutOfBounds(Axis::Y)};
    for (const Axis axis : kAxes)
        if (outside[static_cast<std::size_t>(axis)]) brake(axis, dt);

    if (std::abs(m_velocity.x) <= kRestingSpeed && std::abs(m_velocity.y) <= kRestingSpeed) {
        stopGliding();
        return didScroll();
    }
    Point offset = getContentOffset() + m_velocity * dt;
    for (const Axis axis : kAxes) {
        // Gliding up or down keeps to the strong share even with weak bounces.
        const float slack = bounceRoom(axis, axis == Axis::X ? bounceShare() : kStrongBounceShare);
        along(offset, axis) = limitGlide(axis, along(offset, axis), slack);
        if (!outside[static_cast<std::size_t>(axis)]) along(m_velocity, axis) *= decelerationRateValue();
    }
    getContainer()->setPosition(offset);
    didScroll();
}

/// Brakes so as to stop within the room left for bouncing, then eases back.
void ZTScrollLayer::brake(Axis axis, float dt) {
    float& velocity = along(m_velocity, axis);
    float& braking = along(m_braking, axis);
    if (braking < 0) {
        const float offset = along(getContentOffset(), axis);
        const float over = offset < edges(axis).end ? edges(axis).end - offset : offset - edges(axis).start;
        const float room = bounceRoom(axis, bounceShare()) - over;
        // Stopping from a speed v within a room r takes v * v / (2 * r). With 80 points left, 2000
        // gives 4000000 / 160 = 25000, while 1000 gives 6250 and is raised to 10000. With no room
        // left the value stays negative and the axis stops at once.
        if (room > 0) braking = std::max(kLeastBraking, velocity * velocity / (2 * room));
    }
    velocity = braking > 0 ? std::copysign(std::max(0.f, std::abs(velocity) - braking * dt), velocity) : 0;
    if (std::abs(velocity) > kTurningSpeed) return;
    velocity = 0;
    // While the other axis glides on, later frames come here again, and relocateAlong ignores them
    // as long as the ease runs.
    axis == Axis::X ? relocateContainerX(true) : relocateContainerY(true);
}

void ZTScrollLayer::didScroll() {
    containerDidScroll();
    if (m_delegate) m_delegate->scrollLayerDidScroll(*this);
}

}  // namespace zentar
