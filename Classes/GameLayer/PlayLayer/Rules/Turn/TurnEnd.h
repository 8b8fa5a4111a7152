/// What follows when a turn has nothing more to clear.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

class TurnEnd : public BoardRule {
public:
    using BoardRule::BoardRule;

    /// The first of these that applies: the end bonus goes on, or begins; an eater bites; more moves are offered;
    /// the board is shuffled; it is the player's move.
    void oneRoundFinish();
    /// The offer of more moves was accepted.
    void continueGame();

private:
    bool interrupts(int combo);
    bool eatersMayBite() const;
    /// With a shuffle, a warning or praise.
    void handBackToPlayer(int combo);
};
