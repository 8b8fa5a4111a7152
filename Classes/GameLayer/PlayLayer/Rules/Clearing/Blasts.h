/// The shapes that specials clear: a column, a row, and the blocks of three and of five cells square.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

struct ClearedDot {
    int cell;
    DotType type;
};
using ClearedDots = std::vector<ClearedDot>;

/// Each special that a blast hits, other than at its centre, raises the combo. `cleared` gains the free dots hit.
class Blasts : public BoardRule {
public:
    using BoardRule::BoardRule;

    /// The blast of a striped dot or a bomb, from the cell where it stood.
    void fire(const DotInfo& special);

    void removeOneColumn(DotType colour, int centre, ClearedDots* cleared = nullptr);
    void removeOneRow(DotType colour, int centre, ClearedDots* cleared = nullptr);
    /// Leaves the centre itself alone.
    void remove3x3(DotType colour, int centre, ClearedDots* cleared = nullptr);
    void remove5x5(DotType colour, int centre);

private:
    void removeLine(DotType colour, int centre, int right, int down, ClearedDots* cleared);
    void reach(int cell, DotType colour, int base, ClearedDots* cleared);
    void noteIfFreeDot(int cell, ClearedDots* cleared) const;
};
