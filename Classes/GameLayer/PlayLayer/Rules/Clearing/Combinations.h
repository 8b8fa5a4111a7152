/// What two specials do when they are swapped with each other, and a rainbow with any dot.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

/// The dots have changed places already; `b` is the cell that the player moved to. Each ends by starting the fall.
class Combinations : public BoardRule {
public:
    using BoardRule::BoardRule;

    /// Two stripes clear a cross, a stripe and a bomb a cross three cells wide, two bombs five cells square.
    void extDotSwap(int a, int b);
    /// With a plain dot it clears that colour, with a special it first copies that to the colour, and with another
    /// rainbow it clears the board.
    void rainbowDotSwap(int a, int b);

private:
    void useUpPair(int a, int b, int base);
    void removeCross(int centre, DotType rowColour, DotType columnColour);
    void widenCross(int centre, DotType colour);

    void takeOverColour(int rainbowCell, const DotInfo& special);
    void dotRemoveRainBowAndExt(int rainbowCell, DotType colour);
    DotInfo* takenOverDotAt(int cell, DotType colour) const;
};
