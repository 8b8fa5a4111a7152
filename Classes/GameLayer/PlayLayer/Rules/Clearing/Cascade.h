/// One step of the cascade: what a board that has come to rest clears by itself, and the specials that this earns.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

class Cascade : public BoardRule {
public:
    using BoardRule::BoardRule;

    /// Ends in the next fall or, when there was nothing to clear, in the end of the turn.
    void dismiss();

private:
    bool findAndDismissCross();
    bool fireFullPuzzle();
    bool findAndDismissLines();
    void clearMatch(const Cells& cells, MatchKind kind, int centre, int base);
    void fireWaitingSpecials();
    /// Also ends the flags of the step.
    bool collectIngredients();

    /// Turns one of the matched dots into the special that the shape earns.
    void placeEffect(const Cells& cells, MatchKind kind, int centre);
    int findPlaceForEffect(const Cells& cells, int centre) const;
    /// All that clearing a dot does around it, for one that stays as a special.
    void removeWithoutDotremove(int cell);
};
