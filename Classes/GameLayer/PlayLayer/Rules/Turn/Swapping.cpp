/*
 * Carries a swap through two halves. The request stops touches, checks both cells, marks the turn
 * as running and exchanges the dots in the model before the view moves them. swapAniFinish then
 * lets the new positions start a clearing and spends a move, or exchanges the dots again and has
 * the view send them back.
 */
#include "GameLayer/PlayLayer/Rules/Turn/Swapping.h"

#include "GameLayer/PlayLayer/Rules/RuleSet.h"
#include "Model/GameData/Config/RewardCfgs.h"

namespace {

// Looks one way round only, so setOff calls it with the dots in both orders.
bool firesRainbow(const DotInfo& dot, const DotInfo& other) {
    return dot.isMatched(kDotRainbow) && (other.canMatch() || other.isMatched(kDotRainbow));
}

}  // namespace

void Swapping::swapDots(int a, int b) {
    if (isTurnRunning()) return;
    view().stopTouch();
    view().nextGuideAfter(GuideDeed::Swap);
    // Touches were stopped above, so a refused swap must give them back here; no turn has begun
    // yet.
    if (!canSwap(a, b)) return view().restoreTouch();

    setTurnRunning(true);
    exchange(a, b);
    view().swapDots(a, b, true);
}

bool Swapping::canSwap(int a, int b) const {
    const auto isSwappable = [this](int cell) { return unlockedDotAt(cell) && dotAt(cell)->canSwap(); };
    return isSwappable(a) && isSwappable(b) && board().getMoves() > 0 && !matches().isSwapBoarded(a, b);
}

void Swapping::swapAniFinish(int a, int b) {
    if (setOff(a, b)) return spendMove();
    exchange(a, b);
    view().swapDots(b, a, false);
    if (!isVisual()) setTurnRunning(false);  // No view will report the dots' return.
}

void Swapping::exchange(int a, int b) {
    board().exchangeDots(a, b);
    dotAt(a)->setIndex(a);
    dotAt(b)->setIndex(b);
}

bool Swapping::setOff(int a, int b) {
    DotInfo& first = *dotAt(a);
    DotInfo& second = *dotAt(b);
    const bool withRainbow = firesRainbow(first, second) || firesRainbow(second, first);
    const bool twoSpecials = first.getExtType() != kDotExtNone && second.getExtType() != kDotExtNone;
    const auto makesLine = [this](int cell) { return matches().checkDots(cell) != kMatchNone; };
    // The dots are already exchanged in the model, so these checks read the new positions.
    if (!withRainbow && !twoSpecials && !makesLine(a) && !makesLine(b)) return false;

    // Lets the eaters bite again after this swap; TurnEnd sets the flag once they do.
    board().setEatedPerRound(false);
    if (withRainbow) {
        rules().combinations.rainbowDotSwap(a, b);
    } else if (twoSpecials) {
        rules().combinations.extDotSwap(a, b);
    } else {
        first.setJustMove(true);
        second.setJustMove(true);
        rules().cascade.dismiss();
    }
    return true;
}

void Swapping::spendMove() {
    if (!board().getPlayerStarted()) {
        board().setPlayerStarted(true);
        countForMission(ActivityTaskTypePlayLevels);
    }
    board().setMoves(board().getMoves() - 1);
    view().refreshUI();
}
