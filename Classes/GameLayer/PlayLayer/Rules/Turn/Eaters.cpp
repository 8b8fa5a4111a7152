/*
 * Tries for a single bite. Two passes go over the free eaters, the first for plain food and the
 * second for specials too; each draws eaters, and then their neighbours, at random until one bite
 * succeeds.
 */
#include "GameLayer/PlayLayer/Rules/Turn/Eaters.h"

#include "GameLayer/PlayLayer/Rules/RandomCells.h"

bool Eaters::beginToEat() {
    return anyBites(false) || anyBites(true);
}

bool Eaters::anyBites(bool specialsToo) {
    Cells eaters =
        cellsWhere([](const DotInfo& dot) { return dot.isChihuo() && !dot.getChained() && !dot.isFrozen(); });
    while (!eaters.empty())
        if (bites(takeRandomCell(eaters), specialsToo)) return true;
    return false;
}

bool Eaters::bites(int eater, bool specialsToo) {
    Cells neighbours{cellRightOf(eater), cellLeftOf(eater), cellAbove(eater), cellBelow(eater)};
    // At an edge of the board some neighbours do not exist.
    std::erase(neighbours, kNoCell);
    while (!neighbours.empty()) {
        const int cell = takeRandomCell(neighbours);
        const DotInfo* food = dotAt(cell);
        if (!food || !food->isFood() || (food->isEffectDot() && !specialsToo)) continue;
        board().setDot(cell, DotInfo::create(kDotChihuo, cell));
        view().eatDots(eater, cell);
        return true;
    }
    return false;
}
