/*
 * Stretches a nine-slice beam from its cell towards the two ends of its line, and reports the
 * cells that it comes to. Each step first sets length and position in growTo, and reportCells then
 * measures the beam as it stands, so their order matters. Positive steps lead right or down,
 * negative ones left or up.
 */
#include "GameLayer/PlayLayer/Effects/LineEffectSprite.h"

#include <algorithm>

#include "GameLayer/PlayLayer/Board/BoardGeometry.h"
#include "GameLayer/PlayLayer/Effects/EffectFront.h"
#include "Model/GameData/Board/Cell.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/sprites/SpriteFrameCache.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr float kGrowSeconds = 0.2f;

SpriteFrame* beamFrame(bool isRow) {
    return shared<SpriteFrameCache>().get(isRow ? "GameRes/linerow.png" : "GameRes/linecol.png");
}

/// All but the two round ends.
Rect stretchingPart(bool isRow) {
    const SpriteFrame* frame = beamFrame(isRow);
    const Size size = frame ? frame->getSize() : Size{};
    const float cap = resNumber(7, 4, 4);
    return isRow ? Rect{cap, 0, size.width - 2 * cap, size.height} : Rect{0, cap, size.width, size.height - 2 * cap};
}

}  // namespace

LineEffectSprite::LineEffectSprite(const BoardGeometry& geometry, const Line& line)
    : NineSliceSprite(beamFrame(line.extType == kDotExtRow), stretchingPart(line.extType == kDotExtRow)),
      m_geometry(geometry),
      m_index(line.index),
      m_desIndex1(line.desIndex1),
      m_desIndex2(line.desIndex2),
      m_extType(line.extType),
      m_capLength(resNumber(115, 55, 60)) {}

void LineEffectSprite::begin(std::function<void(int)> reach) {
    m_reach = std::move(reach);
    // The flag follows the callback, because calling an empty std::function throws.
    setDisactive(static_cast<bool>(m_reach));
    m_source = getPosition();
    setOpacity(kBeamOpacity);
    schedule(kFrontStep, [this](float dt) { update(dt); });
}

void LineEffectSprite::update(float dt) {
    // Clamping makes the equality test below exact. On that last step the beam still grows to its
    // full length and reports before it fades.
    m_elapsed = std::min(m_elapsed + dt, kGrowSeconds);
    if (m_elapsed == kGrowSeconds) endFront(*this, 0.1f);
    growTo(easeValue(Ease::ExponentialOut, m_elapsed / kGrowSeconds));

    // The firing cell itself is never reported, so a line of one cell has nothing to tell.
    const bool isOneCell = m_desIndex1 == m_index && m_desIndex2 == m_index;
    if (!m_disactive || isOneCell) return;
    const int firstSide = isRow() ? -1 : kColumnCount;
    reportCells(firstSide);
    reportCells(-firstSide);
}

void LineEffectSprite::growTo(float progress) {
    const auto travelledTowards = [&](int cell) {
        const int cells = (cell - m_index) / stride();
        return static_cast<float>(cells) * m_geometry.getCellSize() * progress;
    };
    // In a row fired from column 3 with ends at 0 and 8, these finish at -3 and 5 cell sizes. The
    // beam is then 8 cells long plus the caps, and its centre lies 1 cell right of the source.
    const float first = travelledTowards(m_desIndex1);
    const float last = travelledTowards(m_desIndex2);

    Size size = getContentSize();
    (isRow() ? size.width : size.height) = m_capLength + last - first;
    setContentSize(size);
    setPosition(m_source + direction() * ((first + last) / 2));
}

void LineEffectSprite::reportCells(int step) const {
    const float length = isRow() ? getContentSize().width : getContentSize().height;
    // The probe looks one cell beyond the beam's end, so cells are reported slightly ahead of it.
    const float lookAhead = length / 2 + m_geometry.getCellSize();
    const int probed = m_geometry.getIndex(getPosition() + direction() * (step > 0 ? lookAhead : -lookAhead));

    const int place = isRow() ? columnOf(m_index) : rowOf(m_index);
    const int cellsToEdge = step > 0 ? kColumnCount - 1 - place : place;
    // In a row fired from column 3, a probe at column 5 gives 2, and columns 4 and 5 are reported.
    // A probe off the board counts as far as the edge, here 5 cells to the right or 3 to the left,
    // gaps included.
    const int cellsReached = probed == kNoCell ? cellsToEdge : (probed - m_index) / step;
    for (int distance = 1; distance <= cellsReached; ++distance) m_reach(m_index + distance * step);
}

int LineEffectSprite::stride() const {
    return isRow() ? 1 : kColumnCount;
}

Point LineEffectSprite::direction() const {
    // Cell indices grow downwards while y grows upwards, hence the minus for columns.
    return isRow() ? Point{1, 0} : Point{0, -1};
}
