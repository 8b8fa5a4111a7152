/*
 * Walks the board once and gives each eligible piece one hit: the model changes at once, while the
 * sprite is told to leave after a delay that grows with the distance from the centre. Both waves
 * share the same filter and the same hit. Neither starts the fall; the caller does that once the
 * wave has been set off.
 */
#include "GameLayer/PlayLayer/Rules/Clearing/BoardClear.h"

#include "GameLayer/PlayLayer/Rules/RuleSet.h"

namespace {

constexpr float kPuzzleWindUpSeconds = 1;
constexpr float kPuzzleSecondsPerCell = 0.07f;
constexpr float kRainbowSecondsPerCell = 0.1f;

}  // namespace

void BoardClear::clearByPuzzle(int puzzleCell) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (cell != puzzleCell && !isInTheWave(cell)) continue;
        // A cell at distance 3 from the puzzle piece goes after 1 + 0.07 * 3 = 1.21 seconds.
        const float delay =
            kPuzzleWindUpSeconds + kPuzzleSecondsPerCell * static_cast<float>(distanceBetween(cell, puzzleCell));
        hit(cell, delay);
        // A puzzle piece under a cover or a chain loses only that.
        if (cell == puzzleCell && !dotAt(cell))
            view().showPuzzleDisEffect(cell);
        else
            sprite(cell).disappearForFullscreen(false, delay, false);
    }
}

void BoardClear::clearByRainbows(int centre) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!isInTheWave(cell)) continue;
        hit(cell, 0);
        const float delay = kRainbowSecondsPerCell * static_cast<float>(distanceBetween(cell, centre));
        sprite(cell).disappearForFullscreen(cell == centre, delay, true);
    }
}

/// A two-by-two block is met once, at its anchor.
bool BoardClear::isInTheWave(int cell) const {
    const DotInfo* dot = unlockedDotAt(cell);
    return dot && dot->canDisByFullScreen() && dot->getIndex() == cell;
}

// Needs a piece in the cell. A cover, a chain or a stage takes up the whole hit, and such a hit
// earns no points.
void BoardClear::hit(int cell, float delay) {
    DotInfo& dot = *dotAt(cell);
    if (dot.isFrozen()) return rules().hits.crackCover(dot);
    if (dot.getChained()) return rules().hits.breakChain(dot);
    // A balloon already down to kDotBalloon falls through and is cleared for points.
    if (dot.isPizza() || (dot.isBalloon() && !dot.isMatched(kDotBalloon))) return rules().hits.loseStage(dot);

    Tally& tally = rules().tally;
    tally.addTargetCount(dot.getCollectTargetType());
    if (!dot.isMatched(kDotBlack) && !dot.isPuzzle()) tally.iceRemove(cell, delay);
    if (dot.isChihuo()) board().setEatedPerRound(true);
    tally.showPoints(cell, tally.addPoints(base_score::kRainbow), delay);
    board().setDot(cell, nullptr);
}
