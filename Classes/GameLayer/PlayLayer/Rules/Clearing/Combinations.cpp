/*
 * Resolves a swap of two specials, or of a rainbow with something else, and then starts the fall.
 * A pair of striped dots or bombs is used up first, both cells emptied and scored, before `Blasts`
 * clears the lines or the square around cell `b`. A rainbow swapped with a special works in two
 * stages: it marks the dots of that colour and turns the plain ones into copies, then removes the
 * marked ones together. With a scene the second stage waits on a timer; without one it follows at
 * once.
 */
#include "GameLayer/PlayLayer/Rules/Clearing/Combinations.h"

#include "GameLayer/PlayLayer/Rules/RuleSet.h"
#include "GameSound.h"

namespace {

/// Long enough for the player to see the colour turn into specials.
constexpr float kTakeOverSeconds = 0.45f;

}  // namespace

void Combinations::extDotSwap(int a, int b) {
    const DotType colourA = dotAt(a)->getType();
    const DotType colourB = dotAt(b)->getType();
    const int bombs = (dotAt(a)->getExtType() == kDotExtBomb) + (dotAt(b)->getExtType() == kDotExtBomb);

    // Comes before the sprites are unregistered, because the points are shown on sprites looked up
    // by cell. The colours were read above for the same reason: this call empties both cells.
    useUpPair(a, b, bombs == 2 ? base_score::kBlast : base_score::kBeam);
    sprite(a).disappearWithoutEffect();
    DotView& centre = sprite(b);
    if (bombs == 0) centre.disappearWithTenEffect(colourA, colourB);
    if (bombs == 1) centre.disappearWithBigTenEffect(colourB);
    if (bombs == 2) centre.disappearWithBigbombEffect();
    view().unregisterDotSprite(a);
    view().unregisterDotSprite(b);

    if (bombs == 2)
        rules().blasts.remove5x5(colourA, b);
    else
        removeCross(b, colourA, colourB);
    if (bombs == 1) widenCross(b, colourA);
    rules().gravity.dotsFall();
}

// Both cells are emptied before either passes its hit on, so a hit that comes back finds nothing
// there to clear twice.
void Combinations::useUpPair(int a, int b, int base) {
    const DotType colourA = dotAt(a)->getType();
    const DotType colourB = dotAt(b)->getType();
    Tally& tally = rules().tally;
    for (const int cell : {a, b}) {
        tally.addTargetCount(dotAt(cell)->getCollectTargetType());
        tally.iceRemove(cell);
        board().setDot(cell, nullptr);
    }
    rules().hits.activeRoundRemove(b, colourB, Hit::ofMatch(colourA, base_score::kNeighbour));
    rules().hits.activeRoundRemove(a, colourA, Hit::ofMatch(colourA, base_score::kNeighbour));
    for (const int cell : {a, b}) tally.showPoints(cell, tally.addPoints(base));
}

void Combinations::removeCross(int centre, DotType rowColour, DotType columnColour) {
    rules().blasts.removeOneColumn(columnColour, centre);
    rules().blasts.removeOneRow(rowColour, centre);
}

// A side that lies off the board is skipped, so a cross at the edge comes out narrower than three.
void Combinations::widenCross(int centre, DotType colour) {
    for (const int beside : {cellLeftOf(centre), cellRightOf(centre)})
        if (isCell(beside)) rules().blasts.removeOneColumn(colour, beside);
    for (const int beside : {cellAbove(centre), cellBelow(centre)})
        if (isCell(beside)) rules().blasts.removeOneRow(colour, beside);
}

void Combinations::rainbowDotSwap(int a, int b) {
    playSound(SoundEffect::ClearOneColor);
    const int rainbowCell = dotAt(a)->isMatched(kDotRainbow) ? a : b;
    const DotInfo& other = *dotAt(rainbowCell == a ? b : a);

    if (other.isMatched(kDotRainbow))
        rules().boardClear.clearByRainbows(b);
    else if (other.getExtType() == kDotExtNone)
        rules().hits.dotRemove(rainbowCell, Hit::direct(other.getType(), base_score::kRainbow));
    else
        return takeOverColour(rainbowCell, other);
    rules().gravity.dotsFall();
}

void Combinations::takeOverColour(int rainbowCell, const DotInfo& special) {
    const DotType colour = special.getType();
    for (int cell = 0; cell < kCellCount; ++cell) {
        DotInfo* dot = unlockedDotAt(cell);
        if (!dot || !dot->isMatched(colour) || !dot->isVisibleForPlayer()) continue;
        // The mark is what the second stage goes by. A dot that is already a special gets the mark
        // too but keeps its own kind.
        sprite(cell).setRainbowExt(true);
        if (dot->isEffectDot()) continue;
        dot->setExtType(special.getExtType());
        sprite(cell).disappearForRainbowChangeToExt(special.getExtType());
    }

    if (!isVisual()) return dotRemoveRainBowAndExt(rainbowCell, colour);
    // Locked so that the rules overlook the rainbow while the timer runs.
    sprite(rainbowCell).setLocked(true);
    view().runAfter(kTakeOverSeconds, [=, this] { dotRemoveRainBowAndExt(rainbowCell, colour); });
}

void Combinations::dotRemoveRainBowAndExt(int rainbowCell, DotType colour) {
    board().setDot(rainbowCell, nullptr);
    rules().tally.iceRemove(rainbowCell);
    if (!isColour(colour)) colour = board().randomDot(true);

    // Freed without the flags of a hit, so that they fire with the others.
    for (int cell = 0; cell < kCellCount; ++cell) {
        // All are freed before the first one fires; otherwise an early blast could break a later
        // dot's chain, and the flag from that would keep it from firing. A cover of level 2 or
        // more stays on, and the hit below then only takes one level off it.
        DotInfo* dot = takenOverDotAt(cell, colour);
        if (dot && dot->getChained()) {
            dot->setChained(false);
            sprite(cell).disappearForChainned();
        } else if (dot && dot->getFrozenLevel() == 1) {
            dot->setFrozenLevel(0);
            sprite(cell).disappearForFrozen();
        }
    }
    // Each cell is looked up again, as an earlier blast may have emptied it.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (takenOverDotAt(cell, colour)) rules().hits.dotRemove(cell, Hit::travelling(colour, base_score::kRainbow));

    view().RainbowDotDis(rainbowCell, colour, true);
    rules().gravity.dotsFall();
}

// Without a picture the mark reads as true, so in a simulated move the colour alone decides.
DotInfo* Combinations::takenOverDotAt(int cell, DotType colour) const {
    DotInfo* dot = dotAt(cell);
    return dot && Hits::goesWithColour(*dot, colour) && sprite(cell).getRainbowExt() ? dot : nullptr;
}
