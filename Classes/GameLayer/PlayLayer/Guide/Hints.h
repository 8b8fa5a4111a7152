/// Shows a possible move to a player who has been idle for a while.
#pragma once

#include <vector>

class PlayLayer;

class Hints {
public:
    /// The tag of the pulse on the hinted sprites.
    static constexpr int kActionTag = 9999;

    explicit Hints(PlayLayer& layer) : m_layer(layer) {}

    /// Starts the wait afresh, provided that the player is free to swap.
    void restart();
    /// Ends the wait, or the hint that is showing.
    void stop();

    /// How long the player has been idle, in seconds.
    float getFaDaiTime() const { return m_fFaDaiTime; }
    void setFaDaiTime(float faDaiTime) { m_fFaDaiTime = faDaiTime; }

private:
    /// One frame of the wait; the hint comes once in each idle spell.
    void updateForTips(float dt);
    void showWhichIsAbleToSwap();
    std::vector<int> findMove() const;

    PlayLayer& m_layer;
    float m_fFaDaiTime = 0;
};
