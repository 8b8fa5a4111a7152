/// What the seven boosters do to the board.
#pragma once

#include "GameLayer/PlayLayer/Rules/Clearing/Blasts.h"

/// The tutorial of the striped dots points at two cells, so that is where the booster must put them.
namespace stripe_tutorial {

inline constexpr int kLevel = 16;
inline constexpr int kRowStripeCell = 46;
inline constexpr int kColumnStripeCell = 49;

}  // namespace stripe_tutorial

class BoosterUse : public BoardRule {
public:
    using BoardRule::BoardRule;

    // Chosen before the level.
    void doPreItem1();
    void doPreItem2(int cell);
    void doPreItem3(int cell);

    /// One used in play spends no move, and its turn gives the eaters no bite.
    bool useItem(int cell, int boosterId);
    void strikeWithCrayon(int cell);

private:
    DotExtType chooseStripe(int cell) const;

    bool canTake(int cell, int boosterId) const;
    void useBomb(int cell, DotType type);
    void useRocket(int cell, DotType type);
    void useSameColour(int cell, DotType type);
    void hitNeighboursOf(const ClearedDots& cleared, DotType type);
    void payFor(int boosterId);
};
