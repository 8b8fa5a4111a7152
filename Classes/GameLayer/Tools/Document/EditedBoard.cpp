#include "GameLayer/Tools/Document/EditedBoard.h"

#include <algorithm>

#include "Model/GameData/Board/DotInfo.h"

EditedBoard::EditedBoard(const LevelCfg& level)
    : m_terrains(level.terrains),
      m_dots(level.dots),
      m_ice(level.terrainEffect),
      m_walls(level.boards),
      m_portals(level.portals),
      m_frozen(level.frozen) {
    for (DotCfg& dot : m_dots)
        if (dot.type == kDotNone) dot = {};
}

void EditedBoard::paintDot(int cell, DotType type) {
    if (!isBoardCell(cell)) return;
    if (DotInfo::isPizza(type)) clearRoomForPizza(cell);

    DotCfg& dot = m_dots[cell];
    auto& colours = dot.activedDotsForPuzzle;
    if (type == kDotNone || dot.type != kDotPuzzle)
        dot = {.type = type};
    else if (isColour(type) && std::find(colours.begin(), colours.end(), type) == colours.end())
        colours.push_back(type);
}

void EditedBoard::clearRoomForPizza(int cell) {
    const auto block = DotInfo::getPizzaOccupys(cell);
    const auto hasRoom = [this](int covered) { return isCell(covered) && canEnter(m_terrains[covered]); };
    if (!std::all_of(block.begin(), block.end(), hasRoom)) return;
    for (const int covered : block) m_dots[covered] = {};
}

void EditedBoard::paintEffect(int cell, DotExtType effect) {
    DotCfg& dot = m_dots[cell];
    if (effect == kDotExtNone) dot.chained = false;
    if (isColour(dot.type) || dot.type == kDotRandom) dot.extType = effect;
}

void EditedBoard::paintChain(int cell) {
    if (hasDot(cell)) m_dots[cell].chained = true;
}

void EditedBoard::paintIce(int cell, TerrainEffectType ice) {
    if (isBoardCell(cell)) m_ice[cell] = ice;
}

void EditedBoard::paintWall(int cell, BoardType wall) {
    const BoardType otherWall = wall == kBoardRight ? kBoardBottom : kBoardRight;
    m_walls[cell] = wall != kBoardNone && m_walls[cell] == otherWall ? kBoardRightBottom : wall;
}

void EditedBoard::paintFrozen(int cell, int level) {
    if (hasDot(cell)) m_frozen[cell] = level;
}

void EditedBoard::addPortal(int entrance, int exit) {
    if (!isBoardCell(entrance) || !isBoardCell(exit) || entrance == exit) return;
    removePortal(exit);
    removePortal(entrance);
    m_portals[entrance] = {kPortalEnter, exit};
    m_portals[exit] = {kPortalExit, entrance};
}

void EditedBoard::removePortal(int cell) {
    if (m_portals[cell].type == kPortalNone) return;
    m_portals[m_portals[cell].linkedPortal] = {};
    m_portals[cell] = {};
}

void EditedBoard::resetTerrain() {
    m_terrains.fill(kTerrainNormal);
    m_dots.fill({.type = kDotRandom});
    m_ice = {};
    m_walls = {};
    m_portals = {};
}
