/*
 * Pairs neighbouring cells at random for one wave of swaps, and keeps cells without a partner at
 * the front of the list for the next.
 */
#include "GameLayer/Alert/Missions/BoxShuffle.h"

#include <algorithm>

#include "ZTKit/Data/ZTRandomHelper.h"

std::vector<std::pair<int, int>> BoxShuffle::nextWave() {
    for (int cell = 0; cell < kCells; ++cell)
        if (!isUnmoved(cell)) unmovedBoxes.push_back(cell);

    std::vector<std::pair<int, int>> swaps;
    // Walks a copy, because pairs are erased from the list on the way.
    for (const int cell : std::vector(unmovedBoxes)) {
        const auto partner = isUnmoved(cell) ? randomAIndex(cell) : std::nullopt;
        if (!partner) continue;
        swaps.emplace_back(cell, *partner);
        std::erase(unmovedBoxes, cell);
        std::erase(unmovedBoxes, *partner);
    }
    return swaps;
}

bool BoxShuffle::isUnmoved(int cell) const {
    return std::find(unmovedBoxes.begin(), unmovedBoxes.end(), cell) != unmovedBoxes.end();
}

std::optional<int> BoxShuffle::randomAIndex(int cell) const {
    // Cell 0 yields -3 here, which is never in the list and drops out below. Sideways needs
    // checks: 2 and 3 are both cells, but in different rows.
    std::vector<int> candidates{cell - kSide, cell + kSide};
    if (cell % kSide != kSide - 1) candidates.push_back(cell + 1);
    if (cell % kSide != 0) candidates.push_back(cell - 1);
    std::erase_if(candidates, [this](int neighbour) { return !isUnmoved(neighbour); });
    if (candidates.empty()) return std::nullopt;
    return zentar::ZTRandomHelper::randomElement(candidates);
}
