/*
 * Moves dots through the model one cell at a time and has their pictures follow. `dotsFall` fills
 * the spawn cells, ends the flags of the last step and orders the first legs; with visuals on, the
 * view's driver carries on from there, otherwise the passes repeat until one moves nothing.
 * `findNextCell` prefers the drop, then the slide to the right, then the one to the left. Slides
 * rely on answers cached on the board, which `orderFirstLegs` resets, and portals on a memory that
 * lasts for one fall.
 */
#include "GameLayer/PlayLayer/Rules/Turn/Gravity.h"

#include <algorithm>

#include "GameLayer/PlayLayer/Rules/RuleSet.h"

namespace {

constexpr int kNotCached = -1;
constexpr int kLastColumnToGiveWay = 5;

}  // namespace

void Gravity::dotsFall() {
    setTurnRunning(true);
    m_portalPasses.clear();
    view().stopTouch();
    view().removeSelect();
    if (isVisual()) newDots();
    endFlagsOfStep();

    bool moved = orderFirstLegs();
    if (isVisual()) return view().beginToFall();
    while (moved) moved = orderFirstLegs();
    rules().turnEnd.oneRoundFinish();
}

void Gravity::newDots() {
    for (const int cell : board().getNewElementArrays()) {
        if (dotAt(cell)) continue;
        DotInfo* dot = DotInfo::create(board().randomDot(false), cell);
        dot->setJustMove(true);
        board().setDot(cell, dot);
        view().addDotSprite(cell);
    }
}

void Gravity::endFlagsOfStep() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        DotInfo* dot = dotAt(cell);
        // A dot whose picture is still busy keeps its flags, unless it is a balloon or a pizza.
        if (!dot || (sprite(cell).isLocked() && !dot->isBalloon() && !dot->isPizza())) continue;
        dot->setJustChange(false);
        dot->setJustDismissed(false);
        dot->setJustPuzzleActived(false);
    }
}

bool Gravity::orderFirstLegs() {
    board().resetSlipArray();
    bool moved = false;
    // Bottom row first, so that a dot leaves its cell before the one above is asked: with row 5
    // empty, row 4 drops to 5 and row 3 to 4 in the same pass.
    for (int row = kRowCount - 1; row >= 0; --row) {
        for (int column = 0; column < kColumnCount; ++column) {
            const int from = cellAt(column, row);
            const int to = unlockedDotAt(from) ? checkAndFall(from) : kNoCell;
            if (to == kNoCell) continue;
            moved = true;
            if (portalAt(from).getType() == kPortalEnter)
                sprite(from).transportTo(from, to);
            else
                sprite(from).orderToMove(from, to);
        }
    }
    return moved;
}

int Gravity::checkAndFall(int cell) {
    DotInfo* dot = dotAt(cell);
    const int to = dot && dot->canFall() ? findNextCell(*dot, cell) : kNoCell;
    if (to == kNoCell) return kNoCell;
    board().exchangeDots(cell, to);
    // The dot's own index has to follow the exchange, since other rules find its cell by it.
    dot->setIndex(to);
    dot->setJustMove(true);
    return to;
}

int Gravity::findNextCell(const DotInfo& dot, int cell) {
    if (dot.isIngredient() && board().getTerrain(cell).isExitTerrain()) return kNoCell;
    // A dot on an entrance goes through the portal or stays; it neither drops nor slides.
    if (portalAt(cell).getType() == kPortalEnter) return passPortal(dot, cell);

    const int below = cellBelow(cell);
    const bool openBelow = !dotAt(below) && !hasBottomWall(wallsOf(cell));
    const bool groundBelow = board().getTerrain(below).canEnter();
    // An exit below is left to its portal, so no dot drops straight into it.
    if (openBelow && groundBelow && portalAt(below).getType() != kPortalExit) return below;

    // A key or crown that can never drop straight down may take a cell that would be fed from above.
    const bool isStranded = dot.isIngredient() && openBelow && !groundBelow;
    const auto mayEnter = [&](int target) { return checkCanSlipInto(target) || isStranded; };

    const int right = cellRightOf(below);
    if (isVacant(right) && !isRightCornerWalled(cell) && mayEnter(right) && !givesWayToIngredient(dot, cell))
        return right;
    const int left = cellLeftOf(below);
    if (isVacant(left) && !isLeftCornerWalled(cell) && mayEnter(left)) return left;
    return kNoCell;
}

/// A dot takes an entrance only once in a fall: a slide can lead back to it, and the board would never come to rest.
int Gravity::passPortal(const DotInfo& dot, int entrance) {
    const int exit = portalAt(entrance).getLinkedPortal();
    const std::pair pass{&dot, entrance};
    if (!isVacant(exit) || std::find(m_portalPasses.begin(), m_portalPasses.end(), pass) != m_portalPasses.end())
        return kNoCell;
    m_portalPasses.push_back(pass);
    return exit;
}

bool Gravity::isVacant(int cell) const {
    return !dotAt(cell) && board().getTerrain(cell).canEnter();
}

/// There are two ways round a corner, and either will do.
bool Gravity::isRightCornerWalled(int cell) const {
    const bool sidewaysFirst = hasRightWall(wallsOf(cell)) || hasBottomWall(wallsOf(cellRightOf(cell)));
    const bool downFirst = hasBottomWall(wallsOf(cell)) || hasRightWall(wallsOf(cellBelow(cell)));
    // Closed only when both ways are: a right wall on the cell stops the way sideways, yet the dot
    // can still go down and then across.
    return sidewaysFirst && downFirst;
}

bool Gravity::isLeftCornerWalled(int cell) const {
    // The wall between a cell and the one on its left is kept as the right wall of the left one.
    const bool sidewaysFirst = wallsOf(cellLeftOf(cell)) != kBoardNone;
    const bool downFirst = hasBottomWall(wallsOf(cell)) || hasRightWall(wallsOf(cellBeside(cell, -1, 1)));
    return sidewaysFirst && downFirst;
}

/// The cell under a wall can be reached from both sides; a blocked key or crown on the far side has the first claim.
bool Gravity::givesWayToIngredient(const DotInfo& dot, int cell) const {
    if (dot.isIngredient() || columnOf(cell) > kLastColumnToGiveWay) return false;
    // Say the dot is in column 3 and a wall lies under column 4: a key or crown in column 5 that
    // cannot drop is then able to slide into the same cell.
    const DotInfo* rival = dotAt(cellBeside(cell, 2, 0));
    return rival && rival->isIngredient() && rival->canFall() && hasBottomWall(wallsOf(cellRightOf(cell))) &&
           !hasRightWall(wallsOf(cellBeside(cell, 1, 1))) && !isVacant(cellBeside(cell, 2, 1));
}

bool Gravity::checkCanSlipInto(int cell) {
    if (const int cached = board().getCanSlip(cell); cached != kNotCached) return cached != 0;

    std::optional<bool> answer;
    if (board().getTerrain(cell).isEnterTerrain())
        answer = false;
    else if (portalAt(cell).getType() == kPortalExit)
        answer = !checkAPortalCanBlock(cell);

    // One walk up the column answers for every cell that it passes.
    int top = cell;
    while (!answer) {
        answer = cutsOffColumn(cellAbove(top));
        if (!answer) top = cellAbove(top);
    }
    // For a cell in row 6 with nothing decided at rows 5 and 4, and a dot that cannot fall in row
    // 3, `true` is stored for rows 4, 5 and 6.
    for (int each = top; each <= cell; each += kColumnCount) board().setCanSlip(each, *answer);
    return *answer;
}

std::optional<bool> Gravity::cutsOffColumn(int cell) const {
    const TerrainType terrain = board().getTerrain(cell).getType();
    if (!holdsPieces(terrain) || hasBottomWall(wallsOf(cell)) || portalAt(cell).getType() == kPortalEnter) return true;
    // Asked before the terrain, so a dot that cannot fall cuts off the column even when it sits on
    // an entry cell.
    if (const DotInfo* dot = dotAt(cell)) return !dot->canFall();
    if (terrain == kTerrainEnter) return false;
    if (portalAt(cell).getType() == kPortalExit) return !checkAPortalCanBlock(cell);
    return std::nullopt;
}

bool Gravity::checkAPortalCanBlock(int exit) const {
    const int entrance = portalAt(exit).getLinkedPortal();
    if (const DotInfo* dot = dotAt(entrance)) return dot->canFall();

    // An empty cell counts as a possible source too, because a dot may yet arrive there.
    const auto mayFeed = [this](int cell) { return isCell(cell) && (!dotAt(cell) || dotAt(cell)->canFall()); };
    return isFedFromAbove(entrance) || mayFeed(cellBeside(entrance, -1, -1)) || mayFeed(cellBeside(entrance, 1, -1));
}

bool Gravity::isFedFromAbove(int cell) const {
    for (int above = cellAbove(cell); isCell(above); above = cellAbove(above)) {
        // The nearest dot decides, whatever lies above it.
        if (const DotInfo* dot = dotAt(above)) return dot->canFall();
        if (board().getTerrain(above).isEnterTerrain()) return true;
    }
    return false;
}
