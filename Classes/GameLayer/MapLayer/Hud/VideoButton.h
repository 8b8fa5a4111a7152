/// The map's button of the video gift, which sparkles while one is ready and counts down to the next.
#pragma once

#include "GameLayer/MapLayer/Hud/FeatureButton.h"

namespace zentar {
class ZTLabelSpriteFrame;
}

class VideoButton final : public FeatureButton {
public:
    VideoButton(engine::Point position, Callback countdownEnded);

    void refreshVideoButton();
    /// How far the countdown hangs below the button; 0 while there is none.
    float getCountdownOverhang() const;

private:
    engine::Node* addSparkles(std::string_view file, int zOrder);
    void updateVideoCoolTime();

    Callback m_countdownEnded;
    engine::Node* m_pVideoTimeBg;
    zentar::ZTLabelSpriteFrame* m_pVideoTimeLabel;
    engine::Node* m_pVideoDot;
    // Only while a video is ready.
    engine::Node* m_pVideoGiftEffect = nullptr;
    engine::Node* m_pVideoButtonParticle = nullptr;
};
