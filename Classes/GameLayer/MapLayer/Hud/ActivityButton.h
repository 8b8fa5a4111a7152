/// The map's button of the daily missions, below the video button, which counts those that can be claimed.
#pragma once

#include "GameLayer/MapLayer/Hud/FeatureButton.h"

namespace zentar {
class ZTLabelSpriteFrame;
}
class VideoButton;

class ActivityButton final : public FeatureButton {
public:
    explicit ActivityButton(const VideoButton& above);

    void refreshActivityButton();

private:
    void updateForActivityButton();

    const VideoButton& m_above;
    engine::Node* m_pActivityDot;
    zentar::ZTLabelSpriteFrame* m_pActivityNumLabel;
};
