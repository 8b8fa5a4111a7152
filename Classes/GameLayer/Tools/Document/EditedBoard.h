/// The cell layers of a level being edited, and what each brush does to them.
#pragma once

#include "Model/GameData/Config/LevelCfg.h"

class EditedBoard {
public:
    explicit EditedBoard(const LevelCfg& level);

    const TerrainCfg& getTerrain(int cell) const { return m_pTerrainDic[cell]; }
    const DotCfg& getDot(int cell) const { return m_pDotsDic[cell]; }
    TerrainEffectType getIce(int cell) const { return m_pTerrainEffectDic[cell].getType(); }
    BoardType getWalls(int cell) const { return m_pBoardsDic[cell].getType(); }
    const PortalCfg& getPortal(int cell) const { return m_pPortalsDic[cell]; }
    int getFrozen(int cell) const { return m_pFrozenDic[cell].getLevel(); }
    /// Neither off the grid, nor missing, nor a pit.
    bool isBoardCell(int cell) const { return isCell(cell) && holdsPieces(m_pTerrainDic[cell].getType()); }

    /// What the cell holds in the other layers stays, and shows again when the cell comes back.
    void paintTerrain(int cell, TerrainType terrain) { m_pTerrainDic[cell] = recordAt<TerrainCfg>(cell, terrain); }
    /// A puzzle piece takes a colour as one that it starts with, and gives way only to `kDotNone`.
    void paintDot(int cell, DotType type);
    /// `kDotExtNone` takes a chain off too.
    void paintEffect(int cell, DotExtType effect);
    void paintChain(int cell);
    void paintIce(int cell, TerrainEffectType ice);
    /// One wall joins the other; on a cell with both, it alone stays.
    void paintWall(int cell, BoardType wall);
    void paintFrozen(int cell, int level);

    /// Any pair that has an end on either cell goes first.
    void addPortal(int entrance, int exit);
    /// Takes both ends.
    void removePortal(int cell);

    /// Every cell becomes a plain one with a random dot. Frozen covers stay.
    void resetTerrain();
    void resetFrozen() { m_pFrozenDic = layerOf<FrozenCfg>(0); }

private:
    bool hasDot(int cell) const { return m_pDotsDic[cell].getType() != kDotNone; }
    /// Whether a two-by-two piece anchored at the cell would stand on cells that can be entered.
    bool createPizzaFromCfg(int cell) const;

    PerCell<TerrainCfg> m_pTerrainDic;
    PerCell<DotCfg> m_pDotsDic;
    PerCell<TerrainEffectCfg> m_pTerrainEffectDic;
    PerCell<BoardCfg> m_pBoardsDic;
    PerCell<PortalCfg> m_pPortalsDic;
    PerCell<FrozenCfg> m_pFrozenDic;
};
