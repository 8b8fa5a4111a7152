/// What a hit does to each kind of piece, and what a cleared dot does to its neighbours.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

struct Hit {
    /// Of the clear: a rainbow that is hit takes this colour, and a puzzle piece records it.
    DotType srcColour;
    int base;
    /// By a match or at first hand: neighbouring obstacles react, and the sprite goes at once. Otherwise the hit
    /// comes with a travelling effect, for which the sprite waits.
    bool byMatch;
    bool showScore;
    /// A special fires at once, rather than when the step's matches have all been cleared.
    bool fireExt;

    static Hit ofMatch(DotType colour, int base) { return {colour, base, true, false, false}; }
    static Hit direct(DotType colour, int base) { return {colour, base, true, true, true}; }
    static Hit travelling(DotType colour, int base) { return {colour, base, false, true, true}; }
};

/// Hits set off further hits. That ends because a piece is removed, or flagged, before it passes anything on.
class Hits : public BoardRule {
public:
    using BoardRule::BoardRule;

    void dotRemove(int cell, const Hit& hit);
    /// Passes the hit on to the four neighbours of a cleared dot, as far as they react.
    void activeRoundRemove(int cell, DotType clearedType, Hit hit, bool allowChihuo = true);
    /// Hits every dot of the hit's colour that is in sight and at rest.
    void removeColour(const Hit& hit);

    void crackCover(DotInfo& dot);
    void breakChain(DotInfo& dot);
    /// A balloon or a two-by-two block loses a stage, and with its last leaves the board.
    void loseStage(DotInfo& dot);

    /// Whether the dot goes when its whole colour is cleared.
    static bool goesWithColour(const DotInfo& dot, DotType colour);

private:
    void clearDot(const DotInfo& dot, int cell, const Hit& hit);
    void clearRainbow(int cell, const Hit& hit);
    void clearObstacle(const DotInfo& dot, int cell, const Hit& hit);
    void clearEater(const DotInfo& dot, int cell, const Hit& hit);
    void hitStagedPiece(DotInfo& dot, const Hit& hit);
    void feedPuzzle(DotInfo& puzzle, DotType colour);
    void score(int cell, const Hit& hit);
};
