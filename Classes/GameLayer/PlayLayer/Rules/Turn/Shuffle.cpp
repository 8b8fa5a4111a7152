/*
 * Recolours the dots that can be refreshed until they form no line and the board has a move.
 * `refreshDots` does nothing while dots are still moving. When every attempt fails, the old
 * colours go back, and either the view is told or the level is lost.
 */
#include "GameLayer/PlayLayer/Rules/Turn/Shuffle.h"

#include <algorithm>

#include "GameLayer/PlayLayer/Rules/RuleSet.h"

namespace {

constexpr int kMostAttempts = 100;
constexpr int kMostDrawsForADot = 100;

}  // namespace

void Shuffle::refreshDots(bool showNoMatch) {
    if (view().hasMovingDots()) return;
    ++m_count;
    const bool found = findColouring();
    if (!found) setTurnRunning(true);  // The player has moved for the last time.

    if (showNoMatch)
        view().showNomatch(!found);
    else if (found)
        view().showRefreshDots();
    else
        rules().result.gameFail();
}

bool Shuffle::findColouring() {
    Dots dots;
    Dots asTheyWere;
    for (const int cell : cellsWhere([](const DotInfo& dot) { return dot.canRefresh(); })) {
        dots.emplace_back(dotAt(cell));
        // Copies, because recolouring changes the dots themselves.
        asTheyWere.emplace_back(dotAt(cell)->copyADot());
    }
    for (int attempt = 0; attempt < kMostAttempts; ++attempt)
        if (recolour(dots) && matches().hasMove()) return true;

    for (DotInfo* dot : asTheyWere) board().setDot(dot->getIndex(), dot);
    return false;
}

/// Lifts them all, and puts them back one by one.
bool Shuffle::recolour(const Dots& dots) {
    for (const DotInfo* dot : dots) board().setDot(dot->getIndex(), nullptr);
    // Stops at the first dot that finds no colour, leaving the rest lifted; the next attempt, or
    // the copies, fill those cells again.
    return std::all_of(dots.begin(), dots.end(), [this](DotInfo* dot) {
        board().setDot(dot->getIndex(), dot);
        return drawColourWithoutLine(*dot);
    });
}

bool Shuffle::drawColourWithoutLine(DotInfo& dot) {
    for (int draw = 0; draw < kMostDrawsForADot; ++draw) {
        dot.setType(board().randomDot(true));
        // Dots not yet put back are absent from the board, so they cannot make a line here.
        if (MatchFinder(board()).checkDots(dot.getIndex()) == kMatchNone) return true;
    }
    return false;
}
