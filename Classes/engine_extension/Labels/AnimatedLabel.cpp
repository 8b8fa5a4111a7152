#include "engine_extension/Labels/AnimatedLabel.h"

#include <algorithm>

namespace {

constexpr std::string_view kCounting = "update";
constexpr float kStepSeconds = 0.05f;
constexpr float kEaseSeconds = 2;
constexpr int kCountedSingly = 10;

}  // namespace

std::string groupThousands(std::string digits) {
    const std::ptrdiff_t first = digits.starts_with('-');
    for (auto at = static_cast<std::ptrdiff_t>(std::min(digits.find('.'), digits.size())) - 3; at > first; at -= 3)
        digits.insert(digits.begin() + at, ',');
    return digits;
}

void AnimatedLabel::setTargetCount(int count, bool animate) {
    m_target = count;
    m_coefficient = static_cast<float>(m_count - count) / (kEaseSeconds * kEaseSeconds);
    if (animate) unschedule(kCounting);
    if (animate && m_count < count)
        return schedule(
            kCounting, [this](float dt) { update(dt); }, kStepSeconds);
    m_count = count;
    showCount();
}

void AnimatedLabel::update(float dt) {
    m_elapsed += dt;
    const float left = kEaseSeconds - m_elapsed;
    if (m_target - m_count <= kCountedSingly)
        ++m_count;
    else
        m_count = left > 0 ? static_cast<int>(left * left * m_coefficient + static_cast<float>(m_target))
                           : m_target - kCountedSingly;
    m_count = std::min(m_count, m_target);
    showCount();
    if (m_count < m_target) return;
    unschedule(kCounting);
    m_elapsed = 0;
}

void AnimatedLabel::showCount() {
    setString(m_showsDot ? groupThousands(std::to_string(m_count)) : std::to_string(m_count));
}
