/*
 * Turns one hit on a cell into its effect on the piece there, which depends on the cover, the
 * chain and the kind, in that order. A cleared dot passes the hit to its neighbours, a cleared
 * rainbow to its whole colour, and a special to `Blasts`, so calls come back into `dotRemove`
 * before the first has returned. For that reason a cell is emptied before its hit travels on.
 * Flags set here last until `Cascade` resets them at the end of a step.
 */
#include "GameLayer/PlayLayer/Rules/Clearing/Hits.h"

#include "GameLayer/PlayLayer/Rules/RuleSet.h"
#include "GameSound.h"

void Hits::dotRemove(int cell, const Hit& hit) {
    DotInfo* dot = dotAt(cell);
    // Either flag shields a piece for the rest of the step: a freshly made special, a dot just
    // freed from its chain, or a piece that has just lost a layer or a stage.
    if (!dot || !dot->canDirectDis() || dot->getJustChange() || dot->getJustDismissed()) return;

    // The outermost layer takes the whole hit and scores nothing. A chained dot under a cover of
    // level 2 needs two hits for the cover, one for the chain and a fourth to be cleared.
    if (dot->isFrozen()) {
        playSoundWithoutRepeat(SoundEffect::IceDisappear);
        crackCover(*dot);
        sprite(cell).disappearForFrozen();
    } else if (dot->getChained()) {
        breakChain(*dot);
        sprite(cell).disappearForChainned();
    } else if (dot->isNormalType()) {
        clearDot(*dot, cell, hit);
    } else if (dot->isBalloon() || dot->isPizza()) {
        hitStagedPiece(*dot, hit);
    } else if (dot->isMatched(kDotBlack)) {
        clearObstacle(*dot, cell, hit);
    } else if (dot->isChihuo()) {
        clearEater(*dot, cell, hit);
    } else if (dot->isPuzzle()) {
        feedPuzzle(*dot, hit.srcColour);
    }
}

void Hits::clearDot(const DotInfo& dot, int cell, const Hit& hit) {
    const bool isRainbow = dot.isMatched(kDotRainbow);
    // Scored while the sprite is still in place, since that is what shows the points.
    score(cell, hit);
    if (!isRainbow) view().DotSpriteDis(cell, hit.byMatch);
    rules().tally.addTargetCount(dot.getCollectTargetType());
    board().setDot(cell, nullptr);
    rules().tally.iceRemove(cell);
    activeRoundRemove(cell, dot.getType(), hit);

    if (isRainbow) clearRainbow(cell, hit);
    if (dot.getExtType() == kDotExtNone) return;
    if (hit.fireExt)
        rules().blasts.fire(dot);
    else
        board().getWaitingEffectiveDots().emplace_back(dot.copyADot());
}

void Hits::clearRainbow(int cell, const Hit& hit) {
    const DotType colour = isColour(hit.srcColour) ? hit.srcColour : board().randomDot(true);
    removeColour(Hit::travelling(colour, base_score::kRainbow));
    view().RainbowDotDis(cell, colour, hit.byMatch);
}

void Hits::clearObstacle(const DotInfo& dot, int cell, const Hit& hit) {
    score(cell, hit);
    view().DotSpriteDis(cell, hit.byMatch);
    rules().tally.addTargetCount(dot.getCollectTargetType());
    board().setDot(cell, nullptr);
}

void Hits::clearEater(const DotInfo& dot, int cell, const Hit& hit) {
    playSoundWithoutRepeat(SoundEffect::Dead);
    clearObstacle(dot, cell, hit);
    rules().tally.iceRemove(cell);
    board().setEatedPerRound(true);
}

// Goes by the piece's own index rather than the cell hit, as a two-by-two block can be struck at a
// cell other than its anchor.
void Hits::hitStagedPiece(DotInfo& dot, const Hit& hit) {
    score(dot.getIndex(), hit);
    loseStage(dot);
    view().DotSpriteDis(dot.getIndex(), hit.byMatch);
}

void Hits::feedPuzzle(DotInfo& puzzle, DotType colour) {
    if (puzzle.activePuzzle(colour, board().isEnding())) sprite(puzzle.getIndex()).refreshPuzzle(puzzle);
}

void Hits::score(int cell, const Hit& hit) {
    const int points = rules().tally.addPoints(hit.base);
    if (hit.showScore) rules().tally.showPoints(cell, points);
}

// The hit is a copy, so a special reached from here fires at once even when the match holds its
// own back. Balloons react to any clear, other obstacles just to a hit with `byMatch`. A chained
// or covered puzzle piece is not fed, but may lose that layer instead.
void Hits::activeRoundRemove(int cell, DotType clearedType, Hit hit, bool allowChihuo) {
    hit.fireExt = true;
    for (const int beside : {cellAbove(cell), cellBelow(cell), cellRightOf(cell), cellLeftOf(cell)}) {
        DotInfo* dot = dotAt(beside);
        if (!dot) continue;
        if (dot->isPuzzle() && !dot->getChained() && !dot->isFrozen())
            feedPuzzle(*dot, clearedType);
        else if (dot->canDisByNeighbour() && (hit.byMatch || dot->isBalloon()) && (allowChihuo || !dot->isChihuo()))
            dotRemove(beside, hit);
    }
}

// Reads each cell as the loop reaches it, because a hit can clear cells further on.
void Hits::removeColour(const Hit& hit) {
    for (int cell = 0; cell < kCellCount; ++cell)
        if (const DotInfo* dot = unlockedDotAt(cell); dot && goesWithColour(*dot, hit.srcColour)) dotRemove(cell, hit);
}

bool Hits::goesWithColour(const DotInfo& dot, DotType colour) {
    return dot.isMatched(colour) && dot.isVisibleForPlayer() && !dot.getJustDismissed();
}

void Hits::crackCover(DotInfo& dot) {
    dot.setFrozenLevel(dot.getFrozenLevel() - 1);
    dot.setJustDismissed(true);
}

void Hits::breakChain(DotInfo& dot) {
    dot.setChained(false);
    dot.setJustChange(true);
}

// Stages are consecutive DotType values that count down: a balloon at kDotBalloon + 2 becomes + 1,
// then kDotBalloon, and the third hit removes it. The goal is counted before the type changes. A
// block on its last stage empties all the cells it covers.
void Hits::loseStage(DotInfo& dot) {
    dot.setJustDismissed(true);
    rules().tally.addTargetCount(dot.getCollectTargetType());
    if (dot.isMatched(kDotBalloon))
        board().setDot(dot.getIndex(), nullptr);
    else if (dot.isMatched(kDotPizza))
        for (const int covered : DotInfo::getPizzaOccupys(dot.getIndex())) board().setDot(covered, nullptr);
    else
        dot.setType(static_cast<DotType>(dot.getType() - 1));
}
