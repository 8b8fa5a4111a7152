/*
 * Moves a dot sprite from cell to cell, frame by frame. A resting sprite asks the rules for a
 * target; orderToMove or transportTo records the leg, moveToDes waits until the target is free and
 * then advances, and arrive either chains the next leg or lands. The layer's dot dictionaries are
 * shared by all falling sprites and keep them in order, so each leg must enter and leave them in
 * step with its movement.
 */
#include "GameLayer/PlayLayer/Dots/DotFall.h"

#include <algorithm>
#include <numbers>

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "engine/scene/View.h"
#include "engine/sprites/ClippingNode.h"
#include "engine/sprites/DrawNode.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

// In window heights and seconds.
constexpr float kStartSpeed = 300.f / 1024;
constexpr float kAcceleration = 3600.f / 1024;
// From the starting speed it is reached after (1100 - 300) / 3600 = 0.22 s of straight fall.
constexpr float kTopSpeed = 1100.f / 1024;
constexpr float kShareOfAccelerationOnSlope = 0.66f;

constexpr float kFadeInSeconds = 0.2f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kBounceInCells = 1.f / 7;

constexpr Point kDown{0, -1};
constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2;

void moveInto(Node& parent, DotSprite& sprite, Point position) {
    sprite.detach();
    placeOn(&parent, &sprite, position, play_z::kDot);
}

}  // namespace

DotFall::DotFall(DotSprite& sprite, PlayLayer& layer) : m_sprite(sprite), m_layer(layer), m_speed(kStartSpeed) {}

// The sprite takes over the target cell in the books at once, long before it gets there. Its old
// cell stays recorded as waiting, which holds back whoever is to follow. A spawning sprite has no
// old cell to give up.
void DotFall::orderToMove(int from, int to) {
    m_srcIndex = from;
    m_desIndex = to;
    m_sprite.setIndex(to);
    m_sprite.setLocked(true);

    DotRegistry& dots = m_layer.dots();
    dots.getDotSpriteDic().set(to, &m_sprite);
    dots.getMovingDotsDic().set(to, &m_sprite);
    if (isSpawning()) return;
    dots.getWaittingDotsDic().set(from, &m_sprite);
    dots.getDotSpriteDic().remove(from);
}

void DotFall::transportTo(int entrance, int exit) {
    setMaskNode(addCellClip(entrance, play_z::kUnderDots));
    setMirrorSprite(centreOn(getMaskNode(), Sprite::create(m_sprite.getFrame())));

    // The flag and the clip must both be set before destination() is called below, which then
    // answers the clip's centre. The sprite starts one cell above that, outside the clip and so
    // unseen.
    setTransportting(true);
    orderToMove(entrance, exit);
    setClippingNode(addCellClip(exit, play_z::kDot));
    moveInto(*getClippingNode(), m_sprite, destination() + Point{0, m_layer.geometry().getCellSize()});
}

void DotFall::moveToDes(float dt) {
    if (m_desIndex == kNoCell) {
        // The lock keeps a sprite from setting off while it bounces, slides or disappears.
        if (!m_sprite.isLocked()) orderLegTo(m_layer.rules().checkAndFall(m_sprite.getIndex()));
        return;
    }
    if (waitsForItsTarget()) return;
    if (std::exchange(m_justEnter, false)) {
        m_sprite.setVisible(true);
        m_sprite.setOpacity(0);
        m_sprite.runAction(fadeTo(kFadeInSeconds, kOpaque));
    }

    const float distance = (m_speed * dt + kAcceleration * dt * dt / 2) * winSize().height;
    const Point heading = direction();
    // Turns the height still to fall into a length along the path: 70 down is 70 straight, but 70
    // / 0.707 = 99 on a slope.
    const float distanceLeft = (destination().y - m_sprite.getPosition().y) / heading.y;
    // Must come before arrive(), because land() resets the speed for the next fall.
    m_speed = std::min(m_speed + kAcceleration * dt * (heading == kDown ? 1 : kShareOfAccelerationOnSlope), kTopSpeed);
    if (distance > distanceLeft)
        arrive(distance - distanceLeft);
    else
        advance(distance);
}

void DotFall::orderLegTo(int cell) {
    if (cell == kNoCell) return;
    const int from = m_sprite.getIndex();
    if (m_layer.getLevelCfg().getPortal(from).getType() == kPortalEnter)
        transportTo(from, cell);
    else
        orderToMove(from, cell);
}

// Also keeps the sprite's own waiting record up to date: it is put back while the way is blocked
// and taken out once it is free, which lets the sprite above follow. A record of another sprite in
// that cell is left alone.
bool DotFall::waitsForItsTarget() {
    DotRegistry& dots = m_layer.dots();
    const bool waits = dots.getDisappearingDotsDic().at(m_desIndex) || dots.getWaittingDotsDic().at(m_desIndex);
    if (isSpawning()) return waits;

    const DotSprite* recorded = dots.getWaittingDotsDic().at(m_srcIndex);
    if (waits && !recorded) dots.getWaittingDotsDic().set(m_srcIndex, &m_sprite);
    if (!waits && recorded == &m_sprite) dots.getWaittingDotsDic().remove(m_srcIndex);
    return waits;
}

void DotFall::advance(float distance) {
    const Point step = direction() * distance;
    m_sprite.setPosition(m_sprite.getPosition() + step);
    if (m_mirrorSprite) m_mirrorSprite->setPosition(m_mirrorSprite->getPosition() + step);
}

void DotFall::arrive(float overshoot) {
    // destination() depends on the portal flag, so the sprite is placed before the flag is
    // cleared.
    m_sprite.setPosition(destination());
    if (m_mirrorSprite) m_mirrorSprite->setVisible(false);
    setTransportting(false);
    const int next = m_layer.rules().checkAndFall(m_desIndex);
    if (next == kNoCell) return land();

    leavePortal();
    m_layer.dots().getMovingDotsDic().remove(m_desIndex);
    orderLegTo(next);
    // The rest of the frame's distance goes into the new leg, so the fall doesn't stutter at cell
    // borders: with 18 to go and 12 left, 6 carry over.
    advance(overshoot);
}

void DotFall::land() {
    // The sprite counts as resting now but stays locked and listed as moving until jumpCallback.
    m_desIndex = kNoCell;
    m_speed = kStartSpeed;
    const float height = m_layer.geometry().getCellSize() * kBounceInCells;
    m_sprite.runAction(sequence(jumpBy(kBounceSeconds, {}, height, 1), call([this] { jumpCallback(); })));
}

void DotFall::jumpCallback() {
    leavePortal();
    m_sprite.unLock();
    m_layer.dots().getMovingDotsDic().remove(m_sprite.getIndex());
}

Point DotFall::direction() const {
    // The cell below is kColumnCount further on, so what remains is -1, 0 or 1 column. A portal's
    // two cells can lie anywhere, hence the fixed 0.
    const int sideways = m_transportting ? 0 : m_desIndex - m_srcIndex - kColumnCount;
    return sideways == 0 ? kDown : Point{sideways, -1} * kDiagonal;
}

Point DotFall::destination() const {
    return m_transportting ? m_clippingNode->getContentSize().centre() : m_layer.geometry().getLocation(m_desIndex);
}

/// No dot falls into a spawn cell but the one that is born there.
bool DotFall::isSpawning() const {
    return m_layer.getLevelCfg().getTerrain(m_desIndex).isEnterTerrain();
}

Node* DotFall::addCellClip(int cell, int zOrder) {
    const Rect bounds = m_layer.geometry().getCellRect(cell);
    DrawNode* stencil = DrawNode::create();
    stencil->addRect({{}, bounds.size});
    ClippingNode* clip = ClippingNode::create(stencil);
    clip->setContentSize(bounds.size);
    return placeOn(&m_layer, clip, bounds.origin, zOrder);
}

void DotFall::leavePortal() {
    if (!m_clippingNode) return;
    // The sprite has to move out first, or it would go with the clip. The mirror is a child of the
    // mask and does go with it.
    moveInto(m_layer, m_sprite, m_layer.geometry().getLocation(m_sprite.getIndex()));
    std::exchange(m_clippingNode, nullptr)->removeFromParent();
    std::exchange(m_maskNode, nullptr)->removeFromParent();
    m_mirrorSprite = nullptr;
}
