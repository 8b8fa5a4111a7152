/// New colours for the plain dots of a board that has no move left.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

class Shuffle : public BoardRule {
public:
    using BoardRule::BoardRule;

    /// When no colouring with a move turns up, the board stays as it was and the level is lost.
    void refreshDots(bool showNoMatch);
    /// How often that has been needed in this run.
    int getCount() const { return m_count; }

private:
    using Dots = std::vector<engine::RefPtr<DotInfo>>;

    bool findColouring();
    bool recolour(const Dots& dots);
    bool drawColourWithoutLine(DotInfo& dot);

    int m_count = 0;
};
