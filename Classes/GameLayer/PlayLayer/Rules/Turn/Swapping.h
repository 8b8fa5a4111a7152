/// The player's swap, from the request to the first step of the cascade or the dots' return.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

class Swapping : public BoardRule {
public:
    using BoardRule::BoardRule;

    void swapDots(int a, int b);
    /// Keeps the swap and spends a move on it, or sends the dots back.
    void swapAniFinish(int a, int b);

    /// In the model only.
    void exchange(int a, int b);
    /// Starts whatever the two exchanged dots bring about; false when that is nothing.
    bool setOff(int a, int b);

private:
    bool canSwap(int a, int b) const;
    void spendMove();
};
