/// Shows the player's lives and the time to the next one, and hands out those that have grown back.
#pragma once

#include "GameLayer/PlayLayer/Hud/CounterSprite.h"

class LiveInfoSprite final : public CounterSprite {
public:
    explicit LiveInfoSprite(const std::string& prefix);
    static LiveInfoSprite* create(const std::string& prefix) { return engine::make<LiveInfoSprite>(prefix); }

    /// Counts down from here on, for as long as a life is missing.
    void refreshLives();
    /// Whether the lives have grown back to the full number while this counter was there.
    bool getLiveIsFull() const { return m_liveIsFull; }
    void setLiveIsFull(bool full) { m_liveIsFull = full; }

    zentar::ZTLabelSpriteFrame* getTotalLivesLabel() const { return m_livesLabel; }
    zentar::ZTLabelSpriteFrame* getLivesCDLabel() const { return m_countdownLabel; }

private:
    void updateForCD();

    zentar::ZTLabelSpriteFrame* m_livesLabel;
    zentar::ZTLabelSpriteFrame* m_countdownLabel;
    bool m_liveIsFull = false;
};
