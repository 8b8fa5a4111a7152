/*
 * Applies brush strokes to six parallel layers that share one cell index. A stroke usually
 * replaces a cell's whole record, while effects, chains and a puzzle piece's colours change the
 * record in place. Strokes that a cell cannot take are ignored without a report, so callers may
 * redraw afterwards in any case.
 */
#include "GameLayer/Tools/Document/EditedBoard.h"

#include <algorithm>

#include "Model/GameData/Board/DotInfo.h"

EditedBoard::EditedBoard(const LevelCfg& level)
    : m_pTerrainDic(level.getTerrains()),
      m_pDotsDic(level.getDots()),
      m_pTerrainEffectDic(level.getTerrainEffect()),
      m_pBoardsDic(level.getBoardsDic()),
      m_pPortalsDic(level.getPortalsDic()),
      m_pFrozenDic(level.getFrozenDic()) {
    // Gives each cell without a dot a fresh record, so a chain or effect left in the level's data
    // does not linger there.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (m_pDotsDic[cell].getType() == kDotNone) m_pDotsDic[cell] = recordAt<DotCfg>(cell, kDotNone);
}

void EditedBoard::paintDot(int cell, DotType type) {
    if (!isBoardCell(cell)) return;
    if (DotInfo::isPizza(type) && createPizzaFromCfg(cell))
        for (const int covered : DotInfo::getPizzaOccupys(cell))
            m_pDotsDic[covered] = recordAt<DotCfg>(covered, kDotNone);

    DotCfg& dot = m_pDotsDic[cell];
    auto& colours = dot.getActivedDotsForPuzzle();
    // A puzzle piece listing one colour gets a second appended when that is painted; painting it
    // again changes nothing, and a type that is no colour leaves the piece as it is.
    if (type == kDotNone || dot.getType() != kDotPuzzle)
        dot = recordAt<DotCfg>(cell, type);
    else if (isColour(type) && std::find(colours.begin(), colours.end(), type) == colours.end())
        colours.push_back(type);
}

bool EditedBoard::createPizzaFromCfg(int cell) const {
    const auto block = DotInfo::getPizzaOccupys(cell);
    // The grid test must come first: a block at the edge may reach cells that are no valid index.
    const auto hasRoom = [this](int covered) { return isCell(covered) && m_pTerrainDic[covered].canEnter(); };
    return std::all_of(block.begin(), block.end(), hasRoom);
}

void EditedBoard::paintEffect(int cell, DotExtType effect) {
    DotCfg& dot = m_pDotsDic[cell];
    // A chain comes off whatever the dot is, whereas the effect below is set only on coloured and
    // random dots.
    if (effect == kDotExtNone) dot.setChainned(false);
    if (isColour(dot.getType()) || dot.getType() == kDotRandom) dot.setExtType(effect);
}

void EditedBoard::paintChain(int cell) {
    if (hasDot(cell)) m_pDotsDic[cell].setChainned(true);
}

void EditedBoard::paintIce(int cell, TerrainEffectType ice) {
    if (isBoardCell(cell)) m_pTerrainEffectDic[cell] = recordAt<TerrainEffectCfg>(cell, ice);
}

void EditedBoard::paintWall(int cell, BoardType wall) {
    // With kBoardBottom on the cell, painting kBoardRight finds the other wall and stores
    // kBoardRightBottom. kBoardNone would also get kBoardRight as its other wall, so it is
    // excluded below and simply clears the cell.
    const BoardType otherWall = wall == kBoardRight ? kBoardBottom : kBoardRight;
    const bool both = wall != kBoardNone && m_pBoardsDic[cell].getType() == otherWall;
    m_pBoardsDic[cell] = recordAt<BoardCfg>(cell, both ? kBoardRightBottom : wall);
}

void EditedBoard::paintFrozen(int cell, int level) {
    if (hasDot(cell)) m_pFrozenDic[cell] = recordAt<FrozenCfg>(cell, level);
}

void EditedBoard::addPortal(int entrance, int exit) {
    if (!isBoardCell(entrance) || !isBoardCell(exit) || entrance == exit) return;
    // Clearing both cells keeps links mutual: with a pair 3 to 7, adding 7 to 9 first clears 3 and
    // 7, so 3 does not go on pointing at 7.
    removePortal(exit);
    removePortal(entrance);
    (m_pPortalsDic[entrance] = recordAt<PortalCfg>(entrance, kPortalEnter)).setLinkedPortal(exit);
    (m_pPortalsDic[exit] = recordAt<PortalCfg>(exit, kPortalExit)).setLinkedPortal(entrance);
}

void EditedBoard::removePortal(int cell) {
    if (m_pPortalsDic[cell].getType() == kPortalNone) return;
    // The link must be read before the cell's own record is replaced, or the far end could not be
    // found.
    const int other = m_pPortalsDic[cell].getLinkedPortal();
    m_pPortalsDic[other] = recordAt<PortalCfg>(other, kPortalNone);
    m_pPortalsDic[cell] = recordAt<PortalCfg>(cell, kPortalNone);
}

void EditedBoard::resetTerrain() {
    m_pTerrainDic = layerOf<TerrainCfg>(kTerrainNormal);
    m_pDotsDic = layerOf<DotCfg>(kDotRandom);
    m_pTerrainEffectDic = layerOf<TerrainEffectCfg>(kTerrainEffectNone);
    m_pBoardsDic = layerOf<BoardCfg>(kBoardNone);
    m_pPortalsDic = layerOf<PortalCfg>(kPortalNone);
}
