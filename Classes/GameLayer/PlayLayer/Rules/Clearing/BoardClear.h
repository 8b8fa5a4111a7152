/// One hit on every piece of the board, in a wave from a centre: that of a full puzzle piece, or of two rainbows.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

/// Specials go without firing, neighbours do not react, and the combo stays as it is.
class BoardClear : public BoardRule {
public:
    using BoardRule::BoardRule;

    void clearByPuzzle(int puzzleCell);
    void clearByRainbows(int centre);

private:
    bool isInTheWave(int cell) const;
    /// The points and the ice show after the delay.
    void hit(int cell, float delay);
};
