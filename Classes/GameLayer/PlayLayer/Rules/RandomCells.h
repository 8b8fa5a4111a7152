/// Drawing cells at random, each at most once.
#pragma once

#include "Model/GameData/Board/Cell.h"
#include "ZTKit/Data/ZTRandomHelper.h"

/// The list must not be empty.
inline int takeRandomCell(Cells& cells) {
    const int cell = zentar::ZTRandomHelper::randomElement(cells);
    std::erase(cells, cell);
    return cell;
}
