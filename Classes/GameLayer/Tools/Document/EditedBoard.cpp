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
    for (DotCfg& dot : m_pDotsDic)
        if (dot.type == kDotNone) dot = {};
}

void EditedBoard::paintDot(int cell, DotType type) {
    if (!isBoardCell(cell)) return;
    if (DotInfo::isPizza(type) && createPizzaFromCfg(cell))
        for (const int covered : DotInfo::getPizzaOccupys(cell)) m_pDotsDic[covered] = {};

    DotCfg& dot = m_pDotsDic[cell];
    auto& colours = dot.activedDotsForPuzzle;
    if (type == kDotNone || dot.type != kDotPuzzle)
        dot = {.type = type};
    else if (isColour(type) && std::find(colours.begin(), colours.end(), type) == colours.end())
        colours.push_back(type);
}

bool EditedBoard::createPizzaFromCfg(int cell) const {
    const auto block = DotInfo::getPizzaOccupys(cell);
    const auto hasRoom = [this](int covered) { return isCell(covered) && canEnter(m_pTerrainDic[covered]); };
    return std::all_of(block.begin(), block.end(), hasRoom);
}

void EditedBoard::paintEffect(int cell, DotExtType effect) {
    DotCfg& dot = m_pDotsDic[cell];
    if (effect == kDotExtNone) dot.chained = false;
    if (isColour(dot.type) || dot.type == kDotRandom) dot.extType = effect;
}

void EditedBoard::paintChain(int cell) {
    if (hasDot(cell)) m_pDotsDic[cell].chained = true;
}

void EditedBoard::paintIce(int cell, TerrainEffectType ice) {
    if (isBoardCell(cell)) m_pTerrainEffectDic[cell] = ice;
}

void EditedBoard::paintWall(int cell, BoardType wall) {
    const BoardType otherWall = wall == kBoardRight ? kBoardBottom : kBoardRight;
    m_pBoardsDic[cell] = wall != kBoardNone && m_pBoardsDic[cell] == otherWall ? kBoardRightBottom : wall;
}

void EditedBoard::paintFrozen(int cell, int level) {
    if (hasDot(cell)) m_pFrozenDic[cell] = level;
}

void EditedBoard::addPortal(int entrance, int exit) {
    if (!isBoardCell(entrance) || !isBoardCell(exit) || entrance == exit) return;
    removePortal(exit);
    removePortal(entrance);
    m_pPortalsDic[entrance] = {kPortalEnter, exit};
    m_pPortalsDic[exit] = {kPortalExit, entrance};
}

void EditedBoard::removePortal(int cell) {
    if (m_pPortalsDic[cell].getType() == kPortalNone) return;
    m_pPortalsDic[m_pPortalsDic[cell].getLinkedPortal()] = {};
    m_pPortalsDic[cell] = {};
}

void EditedBoard::resetTerrain() {
    m_pTerrainDic.fill(kTerrainNormal);
    m_pDotsDic.fill({.type = kDotRandom});
    m_pTerrainEffectDic = {};
    m_pBoardsDic = {};
    m_pPortalsDic = {};
}
