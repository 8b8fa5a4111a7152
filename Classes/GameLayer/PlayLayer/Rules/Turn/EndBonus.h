/// The end of a won level: the specials on the board fire, and then the moves left become specials and fire too.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

/// The combo runs on throughout, and touch stays off.
class EndBonus : public BoardRule {
public:
    using BoardRule::BoardRule;

    /// The goals are met. The banner ends in `lastDismiss`.
    void announce();
    void lastDismiss();
    /// A cascade of the bonus has come to rest.
    void goOn();

    // These fire the first specials in the order of the cells and start the fall, or answer true when none is left.
    bool dismissAllExt();
    bool dismiss3Ext();
    bool dismissAExt();

    /// A dot that can be made into a special: coloured, plain and free.
    static bool isPlainDot(const DotInfo& dot) { return dot.canPlaceEffectDirectly() && !dot.getChained(); }
    /// The cells of such dots.
    Cells getPlainDotCells() const;

private:
    /// Turns moves into specials or, when it cannot, ends the bonus.
    void lastBouns();
    /// Whether there was any.
    bool fireSpecials(int most);
    void announceAgainIfFiring();
};
