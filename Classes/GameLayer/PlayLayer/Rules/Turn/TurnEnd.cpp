/*
 * Settles the board once a turn has run out, then picks what comes next. Combo, turn flag and
 * touches are reset first, unless the level is ending. After that the end of the level, an eater's
 * bite or a lack of moves may hold the player up; otherwise the board goes back to the player.
 */
#include "GameLayer/PlayLayer/Rules/Turn/TurnEnd.h"

#include "GameLayer/PlayLayer/Rules/RuleSet.h"
#include "GameSound.h"

namespace {

constexpr int kMovesForContinuing = 5;
constexpr int kMovesToWarnOf = 5;
/// Its tutorial shows the eaters at work.
constexpr int kEaterTutorialLevel = 65;

}  // namespace

void TurnEnd::oneRoundFinish() {
    // Read before the reset below, since the praise at the end still needs it.
    const int combo = board().getCombo();
    if (!board().isEnding()) {
        board().setCombo(0);
        setTurnRunning(false);
        view().removeCombo();
        view().restoreTouch();
    }
    board().refreshTargetNeeds();
    view().refreshUI();

    if (board().isEnding()) return rules().endBonus.goOn();
    if (interrupts(combo)) return setTurnRunning(isVisual());

    if (isVisual()) handBackToPlayer(combo);
    board().setPreviousScore(board().getScore());
    if (view().getGuide()) view().showGuide();
}

/// Starts whatever keeps the player from moving next, if anything does.
bool TurnEnd::interrupts(int combo) {
    if (board().isFinish()) {
        rules().endBonus.announce();
    } else if (eatersMayBite() && rules().eaters.beginToEat()) {
        // The bite ends in a fall, and that here again.
        playSound(SoundEffect::Eat);
        // Keeps the eaters still when the fall leads back here; Swapping::setOff clears it with
        // the next swap that takes effect.
        board().setEatedPerRound(true);
        view().stopTouch();
        view().showGood(combo);
    } else if (board().getMoves() < 1) {
        view().showContinueAlert(board().getContinueType());
    } else {
        return false;
    }
    return true;
}

bool TurnEnd::eatersMayBite() const {
    return (!view().getGuide() || board().getLevel() == kEaterTutorialLevel) && board().getPlayerStarted() &&
           !board().getEatedPerRound();
}

void TurnEnd::handBackToPlayer(int combo) {
    if (!matches().hasMove())
        rules().shuffle.refreshDots(true);
    else if (board().getMoves() == kMovesToWarnOf && !board().get5MovesLeftAnimated()) {
        board().set5MovesLeftAnimated(true);
        view().showLast5Text();
    } else
        view().showGood(combo);
}

// Sets the moves to 5 rather than adding them, then runs the round's end again, which now gets
// past the check for fewer than 1 move.
void TurnEnd::continueGame() {
    board().setMoves(kMovesForContinuing);
    board().setPreviousScore(board().getScore());
    oneRoundFinish();
}
