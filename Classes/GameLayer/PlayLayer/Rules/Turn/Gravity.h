/// How dots fall, slide round obstacles, pass through portals and are replaced: one dot by one cell at a time.
#pragma once

#include <utility>

#include "GameLayer/PlayLayer/Rules/BoardRule.h"

class Gravity : public BoardRule {
public:
    using BoardRule::BoardRule;

    /// Orders the first leg of every dot that can move, and leaves the rest to the view's driver. Headless, it lets
    /// everything fall to the end, spawns nothing, and ends the turn.
    void dotsFall();
    /// Moves the dot one step, and answers where to: `kNoCell` when it stays.
    int checkAndFall(int cell);
    /// Fills every empty spawn cell.
    void newDots();

private:
    void endFlagsOfStep();
    bool orderFirstLegs();

    int findNextCell(const DotInfo& dot, int cell);
    int passPortal(const DotInfo& dot, int entrance);
    bool isVacant(int cell) const;
    bool isRightCornerWalled(int cell) const;
    bool isLeftCornerWalled(int cell) const;
    bool givesWayToIngredient(const DotInfo& dot, int cell) const;

    /// A dot may slide into a cell only when none can still reach it from straight above, or through its portal.
    bool checkCanSlipInto(int cell);
    /// What a cell says of the empty column beneath it: cut off, fed, or nothing when that is decided higher up.
    std::optional<bool> cutsOffColumn(int cell) const;
    /// Whether a dot can still arrive through the portal whose exit this is.
    bool checkAPortalCanBlock(int exit) const;
    bool isFedFromAbove(int cell) const;

    BoardType wallsOf(int cell) const { return board().getCfg().getBoard(cell); }
    PortalCfg portalAt(int cell) const { return board().getCfg().getPortal(cell); }

    /// Which dot has been through which entrance in this fall.
    std::vector<std::pair<const DotInfo*, int>> m_portalPasses;
};
