/*
 * Runs the bonus as a loop between the rules and the view. `announce` shows the banner,
 * `lastDismiss` fires the specials on the board, and `goOn` takes over when a cascade rests: it
 * fires volleys of up to three until none is left, and then `lastBouns` turns moves into new
 * specials. The loop ends there once moves or plain dots have run out. The last-dismiss flag on
 * the board marks the first round, which leads to `lastBouns` without a volley.
 */
#include "GameLayer/PlayLayer/Rules/Turn/EndBonus.h"

#include "GameLayer/PlayLayer/Rules/RandomCells.h"
#include "GameLayer/PlayLayer/Rules/RuleSet.h"

using namespace zentar;

namespace {

constexpr int kSpecialsInAVolley = 3;
constexpr float kSecondsBetweenConversions = 0.11f;

/// As many bombs as stripes. Both tosses are made for a bomb too, so that every move left takes as many draws.
DotExtType drawKindOfSpecial() {
    const bool bomb = ZTRandomHelper::randomBool();
    const bool column = ZTRandomHelper::randomBool();
    return bomb ? kDotExtBomb : column ? kDotExtColumn : kDotExtRow;
}

}  // namespace

void EndBonus::announce() {
    board().setLastDismiss(true);
    view().exitItemUse();
    view().showLastBouns();
}

void EndBonus::lastDismiss() {
    board().setLastDismiss(true);
    if (dismissAllExt()) goOn();
}

void EndBonus::goOn() {
    const bool wasDismissing = board().getLastDismiss();
    board().setLastDismiss(false);
    if (wasDismissing || dismiss3Ext()) lastBouns();
}

void EndBonus::lastBouns() {
    board().setLastBonus(true);
    Cells candidates = getPlainDotCells();
    if (board().getMoves() <= 0 || candidates.empty()) {
        view().showYouWin();
        return view().removeCombo();
    }

    // Each conversion spends a move and starts 0.11 seconds after the one before: 0, 0.11, 0.22.
    // With 10 moves and 4 plain dots, 4 are converted and 6 moves wait for the next call.
    for (float delay = 0; board().getMoves() > 0 && !candidates.empty(); delay += kSecondsBetweenConversions) {
        const int cell = takeRandomCell(candidates);
        const DotExtType ext = drawKindOfSpecial();
        dotAt(cell)->setExtType(ext);
        board().setMoves(board().getMoves() - 1);
        const int moves = board().getMoves();
        // The third argument repeats the end condition of the loop, so it is true for the last
        // conversion alone.
        sprite(cell).changeToAnotherTypeWithAni(ext, delay, moves == 0 || candidates.empty(), moves);
    }
}

Cells EndBonus::getPlainDotCells() const {
    return cellsWhere(isPlainDot);
}

bool EndBonus::dismissAllExt() {
    if (!fireSpecials(kCellCount)) return true;
    rules().gravity.dotsFall();
    return false;
}

bool EndBonus::dismiss3Ext() {
    if (!fireSpecials(kSpecialsInAVolley)) {
        announceAgainIfFiring();
        return true;
    }
    board().setCombo(board().getCombo() + 1);
    view().showCombo(board().getCombo());
    rules().gravity.dotsFall();
    return false;
}

bool EndBonus::dismissAExt() {
    if (!fireSpecials(1)) {
        announceAgainIfFiring();
        return true;
    }
    rules().gravity.dotsFall();
    return false;
}

bool EndBonus::fireSpecials(int most) {
    int fired = 0;
    for (int cell = 0; cell < kCellCount && fired < most; ++cell) {
        // Looked up afresh for each cell, as an earlier hit may have changed the board.
        const DotInfo* dot = dotAt(cell);
        if (!dot || !dot->isNormalType() || !dot->isEffectDot()) continue;
        const int base = dot->getExtType() == kDotExtBomb ? base_score::kBlast : base_score::kBeam;
        // A rainbow does not strike with its own type; one is drawn from the board for it.
        rules().hits.dotRemove(cell, dot->isMatched(kDotRainbow)
                                         ? Hit::direct(board().randomDot(true), base_score::kRainbow)
                                         : Hit::direct(dot->getType(), base));
        ++fired;
    }
    return fired > 0;
}

void EndBonus::announceAgainIfFiring() {
    if (!board().getLastDismiss()) return;
    board().setLastDismiss(false);
    view().showLastBouns();
}
