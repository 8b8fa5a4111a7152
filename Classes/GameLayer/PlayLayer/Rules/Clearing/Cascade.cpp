/*
 * Clears a board at rest in a fixed order: crosses, one full puzzle piece, lines, the specials
 * that those matches set free, then ingredients at an exit. Each match first turns one of its dots
 * into a special if the shape earns one, then hits its cells through `Hits`, which queues the
 * specials among them until the lines are done. A full puzzle piece cuts the step short. A step
 * that clears something leads to a fall, and one that clears nothing closes the round.
 */
#include "GameLayer/PlayLayer/Rules/Clearing/Cascade.h"

#include "GameLayer/PlayLayer/Rules/RuleSet.h"
#include "GameSound.h"
#include "Model/GameData/Config/RewardCfgs.h"

namespace {

constexpr int kIngredientPoints = 1000;

/// Five in a column scores no more than three do.
int baseOfLine(MatchKind kind) {
    switch (kind) {
        case kMatchFourRow:
        case kMatchFourColumn: return base_score::kLineOfFour;
        case kMatchCross: return base_score::kCross;
        case kMatchFiveRow: return base_score::kLineOfFive;
        default: return base_score::kLineOfThree;
    }
}

/// None for the shapes that earn a rainbow.
DotExtType extEarnedBy(MatchKind kind) {
    // The special runs across the match that made it: four in a row earn kDotExtColumn, four in a
    // column kDotExtRow.
    switch (kind) {
        case kMatchFourRow: return kDotExtColumn;
        case kMatchFourColumn: return kDotExtRow;
        case kMatchCross: return kDotExtBomb;
        default: return kDotExtNone;
    }
}

}  // namespace

void Cascade::dismiss() {
    // The queue must start empty, so that what fires below was hit in this step. After a full
    // puzzle piece the step returns before firing, and this line then drops what the crosses had
    // queued.
    board().getWaitingEffectiveDots().clear();
    bool found = findAndDismissCross();
    if (fireFullPuzzle()) return rules().gravity.dotsFall();
    found |= findAndDismissLines();
    fireWaitingSpecials();
    found |= collectIngredients();

    if (!found) return rules().turnEnd.oneRoundFinish();
    if (board().getCombo() > 1) view().showCombo(board().getCombo());
    rules().gravity.dotsFall();
}

// Runs before the lines, which would otherwise take one arm of a cross and leave the other without
// its centre. A kMatchCrossFive scores 50 a dot, like five in a row, and earns a rainbow.
bool Cascade::findAndDismissCross() {
    const MatchFinder finder = matches();
    bool found = false;
    Cells cells;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const MatchKind kind = finder.checkDots(cell, &cells);
        if (kind != kMatchCross && kind != kMatchCrossFive) continue;
        clearMatch(cells, kind, cell, kind == kMatchCross ? base_score::kCross : base_score::kLineOfFive);
        found = true;
    }
    return found;
}

// Fires one piece per step, the lowest cell first. A piece still flagged as just activated is
// passed over.
bool Cascade::fireFullPuzzle() {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const DotInfo* dot = dotAt(cell);
        if (!dot || !dot->isPuzzle() || !dot->isPuzzleActived() || dot->getJustPuzzleActived()) continue;
        rules().boardClear.clearByPuzzle(cell);
        return true;
    }
    return false;
}

bool Cascade::findAndDismissLines() {
    const MatchFinder finder = matches();
    bool found = false;
    Cells cells;
    // Asks the finder afresh for each cell, because clearing one match changes what the later
    // cells can still match.
    const auto clearLineThrough = [&](int cell) {
        const MatchKind kind = finder.checkDots(cell, &cells);
        if (kind == kMatchNone) return;
        clearMatch(cells, kind, cell, baseOfLine(kind));
        found = true;
    };

    // The dots that moved come first, so that a special appears where the line was completed.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (const DotInfo* dot = dotAt(cell); dot && dot->getJustMove()) clearLineThrough(cell);
    // Cell 0 is left out on purpose: a line through it is met at its other cells, and a cross in the pass before.
    for (int cell = 1; cell < kCellCount; ++cell) clearLineThrough(cell);
    return found;
}

// The special is placed first, while the matched dots are still there, and its flag makes
// `dotRemove` pass over it below. The combo rises last, so from combo 0 a first match of three
// scores 3 * 20 = 60 and a second one, at combo 1, 3 * 30 = 90. The score shown is a difference,
// and so includes neighbours hit along the way.
void Cascade::clearMatch(const Cells& cells, MatchKind kind, int centre, int base) {
    placeEffect(cells, kind, centre);
    const int scoreBefore = board().getScore();
    const DotType colour = dotAt(centre)->getType();
    for (const int cell : cells) rules().hits.dotRemove(cell, Hit::ofMatch(colour, base));
    board().setCombo(board().getCombo() + 1);
    view().showScore(centre, board().getScore() - scoreBefore, colour);
}

void Cascade::fireWaitingSpecials() {
    // The queue is taken out whole before the loop, so a blast that queues another special cannot
    // disturb the iteration.
    for (const DotInfo* special : std::exchange(board().getWaitingEffectiveDots(), {})) rules().blasts.fire(*special);
}

bool Cascade::collectIngredients() {
    bool found = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
        DotInfo* dot = unlockedDotAt(cell);
        if (!dot) continue;
        // The flags go from each unlocked piece, not just from ingredients. They have to last
        // until the blasts are over, since they keep a piece from being hit twice in a step.
        dot->setJustChange(false);
        dot->setJustDismissed(false);
        dot->setJustMove(false);
        if (!dot->isIngredient() || !board().getTerrain(cell).isExitTerrain()) continue;

        rules().tally.addFlatPoints(kIngredientPoints);
        view().showScore(cell, kIngredientPoints, dot->isMatched(kDotKey) ? kDotGreen : kDotYellow);
        view().DotSpriteDis(cell, true);
        playSound(SoundEffect::DotsCollect);
        rules().tally.addTargetCount(dot->getCollectTargetType());
        board().setDot(cell, nullptr);
        found = true;
    }
    return found;
}

void Cascade::placeEffect(const Cells& cells, MatchKind kind, int centre) {
    const int cell = kind == kMatchThree ? kNoCell : findPlaceForEffect(cells, centre);
    if (cell == kNoCell) return;

    const DotExtType ext = extEarnedBy(kind);
    if (ext == kDotExtNone) {
        dotAt(cell)->setType(kDotRainbow);
        sprite(cell).changeToAnotherType(kDotRainbow);
    } else {
        dotAt(cell)->setExtType(ext);
        sprite(cell).setExtType(ext);
    }
    removeWithoutDotremove(cell);
    countForMission(ActivityTaskTypeMakeSpecialDots);
}

// Looks for the nearest matched dot that can become a special, going outwards along the four arms.
// It stops at the first distance where no arm meets the match: for a row of four with the centre
// at its left end, distances 1 to 3 are tried and distance 4 gives kNoCell.
int Cascade::findPlaceForEffect(const Cells& cells, int centre) const {
    if (dotAt(centre)->canPlaceEffectDirectly()) return centre;
    for (int distance = 1;; ++distance) {
        bool matchReachesThisFar = false;
        for (const int cell : {cellBeside(centre, 0, distance), cellBeside(centre, 0, -distance),
                               cellBeside(centre, -distance, 0), cellBeside(centre, distance, 0)}) {
            if (!dotAt(cell) || !containThisIndex(cell, cells)) continue;
            if (dotAt(cell)->canPlaceEffectDirectly()) return cell;
            matchReachesThisFar = true;
        }
        if (!matchReachesThisFar) return kNoCell;
    }
}

void Cascade::removeWithoutDotremove(int cell) {
    DotInfo& dot = *dotAt(cell);
    // Set before the neighbours are hit, so that a blast they set off cannot clear the new
    // special.
    dot.setJustChange(true);
    // A chain takes the hit in place of the ice, so the ice under a chained dot stays whole.
    if (dot.getChained()) {
        dot.setChained(false);
        sprite(cell).disappearForChainned();
    } else {
        rules().tally.iceRemove(cell);
    }
    rules().hits.activeRoundRemove(cell, dot.getType(), Hit::ofMatch(dot.getType(), base_score::kNeighbour));
}
