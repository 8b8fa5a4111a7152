/*
 * Scales a ring up from its bomb's cell and, on each step, reports the cells whose centres lie in
 * the square that the ring now fills. The scaling is an action, while the reporting is a scheduled
 * step that reads the scale reached so far; both start in begin.
 */
#include "GameLayer/PlayLayer/Effects/CircleEffectSprite.h"

#include <algorithm>
#include <array>

#include "GameLayer/PlayLayer/Board/BoardGeometry.h"
#include "GameLayer/PlayLayer/Effects/EffectFront.h"
#include "Model/GameData/Board/Cell.h"

using namespace engine;

namespace {

constexpr float kGrowSeconds = 0.3f;
constexpr float kFullScale = 1.2f;

/// The five-by-five block around a cell, from the inside out. An offset that wraps round the board's edge names a cell
/// too far away to be covered.
constexpr std::array kBlockOffsets{0,   1,   -1, 9, -9, 10, -10, 8,  -8, -11, -20, -19, -18,
                                   -17, -16, -7, 2, 11, 20, 19,  18, 17, 16,  7,   -2};

}  // namespace

CircleEffectSprite::CircleEffectSprite(std::string_view frameName, const BoardGeometry& geometry, int index)
    : m_geometry(geometry), m_index(index) {
    setFrameName(frameName);
    setPosition(geometry.getLocation(index));
}

void CircleEffectSprite::begin(std::function<void(int)> reach) {
    m_reach = std::move(reach);
    runAction(scaleTo(kGrowSeconds, kFullScale));
    schedule(kFrontStep, [this](float dt) { update(dt); });
}

void CircleEffectSprite::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed >= kGrowSeconds) {
        // This stops later steps, but the current one goes on at full scale, so the outermost
        // cells are still reported.
        endFront(*this, 0.1f);
        setScale(kFullScale);
    }

    const float side = std::min(getScale(), kFullScale) * getContentSize().width;
    const Rect covered = Rect::around(getPosition(), {side, side});
    for (const int offset : kBlockOffsets) {
        // From cell 8, at the end of the top row, offset 1 gives cell 9 at the start of the next
        // row; its centre lies outside the square, so it is not reported.
        const int cell = m_index + offset;
        if (isCell(cell) && covered.contains(m_geometry.getLocation(cell))) m_reach(cell);
    }
}
