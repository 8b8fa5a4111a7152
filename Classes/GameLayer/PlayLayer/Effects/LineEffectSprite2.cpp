/*
 * Stretches a one-way beam over the board until it reaches its destination cell, moving an
 * optional corner piece along at its head. The heading table drives everything: it gives the
 * anchor that pins the tail, the axis to scale, the side for the corner and the index step between
 * cells. The beam needs a parent before the corner is added, and begin starts the frame updates
 * that lengthen it and report cells.
 */
#include "GameLayer/PlayLayer/Effects/LineEffectSprite2.h"

#include <algorithm>
#include <array>

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Board/BoardGeometry.h"
#include "GameLayer/PlayLayer/Effects/EffectFront.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "Model/GameData/Board/Cell.h"
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kFadeSeconds = 0.2f;

struct Heading {
    const char* corner;
    Point direction;
    // Added to a cell index, this moves one cell along the heading; up and down therefore jump by
    // a whole row.
    int step;

    /// The anchor at the back of a picture that points this way.
    Point tail() const { return kAnchorCentre - direction / 2; }
};

const Heading& headingOf(LineType type) {
    static constexpr std::array<Heading, 4> kHeadings{{
        {"GameRes/leftcorner.png", {-1, 0}, -1},
        {"GameRes/rightcorner.png", {1, 0}, 1},
        {"GameRes/upcorner.png", {0, 1}, -kColumnCount},
        {"GameRes/downcorner.png", {0, -1}, kColumnCount},
    }};
    // LineType starts at 1, so Left maps to entry 0. The table must keep the enum's order, and no
    // range check is made.
    return kHeadings[static_cast<std::size_t>(type) - 1];
}

}  // namespace

LineEffectSprite2::LineEffectSprite2(std::string_view frameName, const BoardGeometry& geometry, int index, int desIndex,
                                     LineType type)
    : m_geometry(geometry), m_index(index), m_desIndex(desIndex), m_lineType(type) {
    setFrameName(frameName);
    setAnchorPoint(headingOf(type).tail());
    setPosition(geometry.getLocation(index));
}

void LineEffectSprite2::addConerSprite() {
    const Heading& heading = headingOf(m_lineType);
    // The corner is the beam's sibling, not its child, so the beam's scaling does not stretch it.
    setCornerSprite(getParent()->addChild(anchored(sprite(heading.corner), heading.tail()), play_z::kEffect));
    m_cornerSprite->setColor(getColor());
    m_cornerSprite->setOpacity(kBeamOpacity);
    refreshCornerSpritePos();
}

void LineEffectSprite2::begin(std::function<void(int)> reach) {
    m_reach = std::move(reach);
    setOpacity(kBeamOpacity);
    schedule(kFrontStep, [this](float dt) { update(dt); });
}

void LineEffectSprite2::update(float dt) {
    // The clamp makes the last value exactly kGrowSeconds, which lets the next line compare floats
    // with ==.
    m_elapsed = std::min(m_elapsed + dt, kGrowSeconds);
    if (m_elapsed == kGrowSeconds) {
        endFront(*this, kFadeSeconds);
        if (m_cornerSprite) endFront(*m_cornerSprite, kFadeSeconds);
    }

    const int step = headingOf(m_lineType).step;
    // Both difference and step are negative for left and up, so the count is positive: from 5 to 2
    // with step -1 gives 3.
    const int cells = (m_desIndex - m_index) / step;
    const float travelled = static_cast<float>(cells) * easeValue(Ease::ExponentialOut, m_elapsed / kGrowSeconds);
    setLength(zentar::resNumber(59, 25, 29) + travelled * m_geometry.getCellSize());
    if (!m_reach) return;
    // The cell being entered counts too: 1.4 cells travelled reports 2, and the minimum stops a
    // finished run of 3 from reporting 4. Each update starts again at distance 1, so reach must
    // accept repeats; the beam's own cell is not reported.
    const int cellsReached = std::min(cells, static_cast<int>(travelled) + 1);
    for (int distance = 1; distance <= cellsReached; ++distance) m_reach(m_index + distance * step);
}

void LineEffectSprite2::setLength(float length) {
    m_length = length;
    if (headingOf(m_lineType).direction.x != 0)
        setScaleX(length / getContentSize().width);
    else
        setScaleY(length / getContentSize().height);
    refreshCornerSpritePos();
}

void LineEffectSprite2::refreshCornerSpritePos() {
    if (m_cornerSprite) m_cornerSprite->setPosition(getPosition() + headingOf(m_lineType).direction * m_length);
}
