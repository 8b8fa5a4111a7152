/// A sprite-frame label that counts up to a number, quickly at first and one by one for the last ten.
#pragma once

#include "ZTKit/Text/ZTLabelSpriteFrame.h"

/// "1234567" as "1,234,567".
std::string groupThousands(std::string digits);

class AnimatedLabel final : public zentar::ZTLabelSpriteFrame {
public:
    using ZTLabelSpriteFrame::ZTLabelSpriteFrame;
    static AnimatedLabel* create(std::string_view text, std::string_view prefix) {
        return engine::make<AnimatedLabel>(text, prefix);
    }

    /// Groups the thousands with commas.
    void setShowDot(bool show) { m_showsDot = show; }
    int getTargetCount() const { return m_target; }
    /// A lower number is always shown at once.
    void setTargetCount(int count, bool animate);

private:
    void update(float dt);
    void showCount();

    int m_count = 0;
    int m_target = 0;
    float m_coefficient = 0;
    float m_elapsed = 0;
    bool m_showsDot = false;
};
