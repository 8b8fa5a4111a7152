/*
 * Keeps the per-cell sprite tables and their running counts, which make the rest test cheap.
 */
#include "GameLayer/PlayLayer/Board/DotRegistry.h"

#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/PlayLayer/Rules/BoardLog.h"

void CellSprites::set(int cell, DotSprite* sprite) {
    if (!isCell(cell)) return;
    // The old entry must be read before it is overwritten. Replacing a sprite adds 1 - 1 = 0, and
    // clearing an empty cell also changes nothing.
    m_count += (sprite ? 1 : 0) - (at(cell) ? 1 : 0);
    m_sprites[cell] = sprite;
}

void CellSprites::forget(const DotSprite& sprite) {
    for (int cell = 0; cell < kCellCount; ++cell)
        if (at(cell) == &sprite) remove(cell);
}

void DotRegistry::printWaittingDots() const {
    logBoard([this](int cell) { return m_pDisappearingDots.at(cell) ? 1 : 0; });
}

void DotRegistry::printDotSprite() const {
    logBoard([this](int cell) { return getDotSprite(cell) ? static_cast<int>(getDotSprite(cell)->getType()) : -1; });
}
