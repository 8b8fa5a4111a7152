/*
 * Shows the state of the video gift as read from the player's data: hidden when disabled, with a
 * dot and sparkles when available, with a countdown when waiting. refreshVideoButton sets all of
 * this together and keeps the countdown step running only while waiting. When the time is up, the
 * step calls the owner's callback instead of refreshing the button itself, so that the owner can
 * update its neighbours too.
 */
#include "GameLayer/MapLayer/Hud/VideoButton.h"

#include "GameLayer/Alert/Gifts/VideoGift.h"
#include "GameLayer/Common/Pictures.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Text.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr std::string_view kCountdownStep = "updateVideoCoolTime";

/// How much of the countdown's badge is tucked behind the button.
float badgeOverlap() {
    return resNumber(18, 11.052f, 12.24f);
}

}  // namespace

// The label is centred on the badge, so m_pVideoTimeBg must stay declared before
// m_pVideoTimeLabel: members are initialised in the order of the header.
VideoButton::VideoButton(Point position, Callback countdownEnded)
    : FeatureButton("MapLayerUI/btn_freegift.png", "MapLayerUI/freegift",
                    resPoint({116, 42}, {71.224, 25.788}, {78.88, 28.56})),
      m_countdownEnded(std::move(countdownEnded)),
      m_pVideoTimeBg(placeOn(this, anchored(sprite("MapLayerUI/bg_time.png"), kAnchorTop),
                             {getContentSize().width / 2, badgeOverlap()}, -1)),
      m_pVideoTimeLabel(centreOn(m_pVideoTimeBg, numberLabel("", "VideoButtonFont"))),
      m_pVideoDot(addRightColumnDot()) {
    setPosition(position);
    m_pVideoDot->setScale(kPlainDotScale);
    refreshVideoButton();
}

void VideoButton::refreshVideoButton() {
    const VideoStats state = gameUser().checkVideoStats();
    setVisible(state != VideoStats::Disabled);
    m_pVideoDot->setVisible(state == VideoStats::Available);
    // A switched-off gift leaves its countdown as it was, and the missions' button keeps its place below it.
    if (state != VideoStats::Disabled) m_pVideoTimeBg->setVisible(state == VideoStats::Waiting);

    // Old sparkles go first in every state, or a second refresh while a video is available would
    // pile up particle systems.
    for (Node* sparkles : {std::exchange(m_pVideoGiftEffect, nullptr), std::exchange(m_pVideoButtonParticle, nullptr)})
        if (sparkles) sparkles->removeFromParent();
    if (state == VideoStats::Available) {
        m_pVideoGiftEffect = addSparkles("MapLayer/VideoGiftEffect01.plist", 2);
        m_pVideoButtonParticle = addSparkles("MapLayer/VideoButtonParticle.plist", -2);
    }

    if (state == VideoStats::Waiting)
        schedule(kCountdownStep, [this](float) { updateVideoCoolTime(); });
    else
        unschedule(kCountdownStep);
}

float VideoButton::getCountdownOverhang() const {
    // A badge 50 high with an overlap of 18 hangs 32 below the button.
    return m_pVideoTimeBg->isVisible() ? m_pVideoTimeBg->getContentSize().height - badgeOverlap() : 0;
}

Node* VideoButton::addSparkles(std::string_view file, int zOrder) {
    return centreOn(this, ParticleSystem::create(file), zOrder);
}

void VideoButton::updateVideoCoolTime() {
    const double rest = secondsToNextVideoGift();
    // The step does not unschedule itself; the refresh made by the callback does so, once the
    // state is no longer Waiting.
    if (rest <= 0) return m_countdownEnded();
    // Keeps the time below one full interval and drops the fraction: 125.7 seconds left, within an
    // interval, show as 02:05.
    const auto seconds = static_cast<int>(std::fmod(rest, kSecondsBetweenVideoGifts));
    m_pVideoTimeLabel->setString(format("%.2d:%.2d", seconds / 60, seconds % 60));
}
