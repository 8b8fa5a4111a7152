/*
 * A repeating step asks the player's data for regained lives and writes the number and the
 * countdown. It ends itself when no next life is due, so refreshLives() must be called again after
 * a life is lost.
 */
#include "GameLayer/PlayLayer/Hud/LiveInfoSprite.h"

#include "GameLayer/Common/ClockText.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr std::string_view kCountdownStep = "countdown";

}  // namespace

LiveInfoSprite::LiveInfoSprite(const std::string& prefix)
    : CounterSprite(prefix, "live.png", resPoint({424, 86}, {202.5, 42.5}, {257, 52.5})),
      m_livesLabel(addLabel("LiveNumFont", kAnchorCentre, resPoint({79, 91}, {41, 45}, {50, 56}))),
      m_countdownLabel(addLabel("TitleFont", kAnchorBottom, resPoint({267, 56}, {130, 27}, {163, 34}))) {
    refreshLives();
}

void LiveInfoSprite::refreshLives() {
    // Scheduling comes first, so that the immediate update can cancel the step if the lives are
    // already full.
    schedule(kCountdownStep, [this](float) { updateForCD(); });
    updateForCD();
}

void LiveInfoSprite::updateForCD() {
    GameUser& player = gameUser();
    // Read before regainLives(), which may raise the number.
    const bool wasShort = player.getTotalLives() < kFullLives;
    const std::optional<double> secondsToNext = player.regainLives();
    m_livesLabel->setString(std::to_string(player.getTotalLives()));
    m_countdownLabel->setString(livesCountdownText(secondsToNext));
    if (secondsToNext) return;
    if (wasShort) m_liveIsFull = true;
    unschedule(kCountdownStep);
}
