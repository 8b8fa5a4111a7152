#include "GameLayer/PlayLayer/Board/DotRegistry.h"

#include <string>

#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "engine/core/Log.h"

namespace {

template <class ValueOfCell>
void printGrid(ValueOfCell valueOf) {
    for (int first = 0; first < kCellCount; first += kColumnCount) {
        std::string line = std::to_string(valueOf(first));
        for (int column = 1; column < kColumnCount; ++column)
            line.append(" ").append(std::to_string(valueOf(first + column)));
        engine::log("%s", line.c_str());
    }
}

}  // namespace

void CellSprites::set(int cell, DotSprite* sprite) {
    if (!isCell(cell)) return;
    m_count += (sprite ? 1 : 0) - (at(cell) ? 1 : 0);
    m_sprites[cell] = sprite;
}

void CellSprites::forget(const DotSprite& sprite) {
    for (int cell = 0; cell < kCellCount; ++cell)
        if (at(cell) == &sprite) remove(cell);
}

void DotRegistry::printWaittingDots() const {
    printGrid([this](int cell) { return disappearing.at(cell) ? 1 : 0; });
}

void DotRegistry::printDotSprite() const {
    printGrid([this](int cell) { return placed.at(cell) ? static_cast<int>(placed.at(cell)->getType()) : -1; });
}
