/// Which of a chest's nine boxes change places in each wave of its shuffle.
#pragma once

#include <optional>
#include <utility>
#include <vector>

class BoxShuffle {
public:
    static constexpr int kSide = 3;
    static constexpr int kCells = kSide * kSide;

    /// Pairs of neighbouring cells, no cell in two of them. Those left out choose first in the next wave.
    std::vector<std::pair<int, int>> nextWave();

private:
    bool isUnmoved(int cell) const;
    /// One of the cell's neighbours that has not moved in this wave.
    std::optional<int> randomAIndex(int cell) const;

    std::vector<int> unmovedBoxes;
};
