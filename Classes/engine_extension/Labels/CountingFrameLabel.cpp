/*
 * Counts a shown number up towards its target on a repeating timer and writes it out in the chosen
 * format after each step.
 */
#include "engine_extension/Labels/CountingFrameLabel.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "engine/core/Text.h"
#include "engine_extension/Labels/AnimatedLabel.h"

namespace {

constexpr float kLargestNumber = 9999999;
constexpr float kFirstWithoutDecimals = 100000;
constexpr int kFirstWholeWithComma = 10000;
constexpr float kStepSeconds = 0.05f;
constexpr float kShareOfTheWay = 0.2f;

}  // namespace

void CountingFrameLabel::setTargetNumber(float number) {
    m_target = std::min(number, kLargestNumber);
}

void CountingFrameLabel::setShowNumber(float number) {
    m_shown = std::min(number, kLargestNumber);
}

void CountingFrameLabel::startAnimate() {
    updateLabel();
    schedule(
        "updateNumber", [this](float) { updateNumber(); }, kStepSeconds);
}

void CountingFrameLabel::updateNumber() {
    // The timer is not stopped at the target, so a target raised later is taken up without another
    // start.
    if (m_shown == m_target) return;
    const float smallestStep = m_format == LabelFormat::Decimal ? 0.1f : 1;
    const float way = m_target - m_shown;
    // Going from 0 to 100 shows 20, then 36. A target below the shown number makes the way
    // negative, and the minimum lands on it in one step.
    m_shown = std::min(m_target, m_shown + (way > 10 * smallestStep ? way * kShareOfTheWay : smallestStep));
    updateLabel();
}

void CountingFrameLabel::updateLabel() {
    if (m_shown < kFirstWithoutDecimals && m_format != LabelFormat::Whole)
        return setString(groupThousands(engine::format("%.2f", m_shown)));
    const int whole = engine::saturate<int>(m_shown);
    setString(whole < kFirstWholeWithComma ? std::to_string(whole) : groupThousands(std::to_string(whole)));
}
