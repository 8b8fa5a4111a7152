/*
 * Works out which cells a special dot's beam or blast strikes, and in what order, and sends each
 * hit to the rules' `dotRemove`. Lines and blasts share `reach`, which skips cells without an
 * unlocked dot and raises the combo for special ones. When a caller passes a list, the food that
 * is struck is recorded in it before the hit.
 */
#include "GameLayer/PlayLayer/Rules/Clearing/Blasts.h"

#include "GameLayer/PlayLayer/Rules/RuleSet.h"

namespace {

struct Offset {
    int right;
    int down;
};

/// In the order of hitting, on which the score depends.
constexpr std::array<Offset, 8> kRing{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
// Two cells each way from the centre, so -2 to 2 makes five columns and five rows, 25 cells in
// all.
constexpr int kBigBlastReach = 2;

}  // namespace

void Blasts::fire(const DotInfo& special) {
    switch (special.getExtType()) {
        case kDotExtColumn: return removeOneColumn(special.getType(), special.getIndex());
        case kDotExtRow: return removeOneRow(special.getType(), special.getIndex());
        case kDotExtBomb: return remove3x3(special.getType(), special.getIndex());
        case kDotExtNone: return;
    }
}

void Blasts::removeOneColumn(DotType colour, int centre, ClearedDots* cleared) {
    // One step down per cell: the beam runs to the bottom first, then from the centre upwards.
    removeLine(colour, centre, 0, 1, cleared);
}

void Blasts::removeOneRow(DotType colour, int centre, ClearedDots* cleared) {
    // The step is -1, so the left side is struck first. From column 3 the hits go to 2, 1, 0, and
    // then to 4 and onwards.
    removeLine(colour, centre, -1, 0, cleared);
}

/// The centre, then outwards in the direction given, then outwards the other way.
void Blasts::removeLine(DotType colour, int centre, int right, int down, ClearedDots* cleared) {
    // Noted before the hit, because afterwards the piece may be gone and its type with it.
    noteIfFreeDot(centre, cleared);
    // The centre takes a direct hit without the test for a lock, and does not raise the combo; the
    // rest of the line goes through `reach`.
    rules().hits.dotRemove(centre, Hit::direct(colour, base_score::kBeam));
    for (const int way : {1, -1}) {
        const auto next = [=](int cell) { return cellBeside(cell, way * right, way * down); };
        // Only the edge of the board ends the beam. A cell that `reach` skips does not stop it.
        for (int cell = next(centre); isCell(cell); cell = next(cell)) reach(cell, colour, base_score::kBeam, cleared);
    }
}

void Blasts::remove3x3(DotType colour, int centre, ClearedDots* cleared) {
    // Strikes the eight neighbours alone; the centre is left to the caller.
    for (const Offset offset : kRing)
        reach(cellBeside(centre, offset.right, offset.down), colour, base_score::kBlast, cleared);
}

void Blasts::remove5x5(DotType colour, int centre) {
    // Goes row by row from the top, left to right. The centre is thus the 13th of the 25, and is
    // hit even when `reach` would have skipped it.
    for (int down = -kBigBlastReach; down <= kBigBlastReach; ++down) {
        for (int right = -kBigBlastReach; right <= kBigBlastReach; ++right) {
            const int cell = cellBeside(centre, right, down);
            if (cell == centre)
                rules().hits.dotRemove(cell, Hit::travelling(colour, base_score::kBlast));
            else
                reach(cell, colour, base_score::kBlast, nullptr);
        }
    }
}

void Blasts::reach(int cell, DotType colour, int base, ClearedDots* cleared) {
    const DotInfo* dot = unlockedDotAt(cell);
    if (!dot) return;
    // Raised before the hit, so a combo of 3 already stands at 4 when this dot is removed.
    if (dot->isEffectDot()) board().setCombo(board().getCombo() + 1);
    noteIfFreeDot(cell, cleared);
    rules().hits.dotRemove(cell, Hit::travelling(colour, base));
}

void Blasts::noteIfFreeDot(int cell, ClearedDots* cleared) const {
    const DotInfo* dot = dotAt(cell);
    // A null list means that the caller does not want the food reported. The lock is not looked at
    // here, so locked food at the centre of a line is noted too.
    if (cleared && dot && dot->isFood()) cleared->push_back({cell, dot->getType()});
}
