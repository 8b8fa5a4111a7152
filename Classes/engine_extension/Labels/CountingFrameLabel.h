/// A sprite-frame label that closes in on a real number, a fifth of the way at each step.
#pragma once

#include "engine_extension/Labels/SpriteFrameLabel.h"

enum class LabelFormat { Decimal = 1, Whole };

class CountingFrameLabel final : public SpriteFrameLabel {
public:
    using SpriteFrameLabel::SpriteFrameLabel;
    template <class... Args>
    static CountingFrameLabel* create(Args&&... args) {
        return SpriteFrameLabel::create<CountingFrameLabel>(std::forward<Args>(args)...);
    }

    float getTargetNumber() const { return m_target; }
    void setTargetNumber(float number);
    float getShowNumber() const { return m_shown; }
    void setShowNumber(float number);
    LabelFormat getLabelFormat() const { return m_format; }
    void setLabelFormat(LabelFormat format) { m_format = format; }

    void startAnimate();
    void updateLabel();

private:
    void updateNumber();

    LabelFormat m_format = LabelFormat::Decimal;
    float m_target = 0;
    float m_shown = 0;
};
