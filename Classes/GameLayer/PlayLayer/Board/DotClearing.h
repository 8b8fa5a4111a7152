/// Takes the sprites of cleared dots off the board: at once, or when the effect that cleared them gets there.
#pragma once

#include "Model/GameData/Board/Cell.h"

class DotSprite;
class PlayLayer;

class DotClearing {
public:
    explicit DotClearing(PlayLayer& layer) : m_layer(layer) {}

    /// Unless `now`, the sprite is parked to wait for an effect.
    void DotSpriteDis(int cell, bool now);
    /// The same for a rainbow, which takes the dots of that colour with it.
    void RainbowDotDis(int cell, DotType colour, bool now);
    /// An effect has reached the cell: the sprite parked there goes, and so do parked balloons and black dots beside
    /// it.
    void WaitingDotSpriteDis(int cell);
    /// Once the last effect is over, lets go of the parked sprites that none of them reached.
    void releaseStrandedDots();

private:
    void clear(DotSprite& dot, int cell, bool now);
    bool isEffectToCome() const;

    PlayLayer& m_layer;
};
