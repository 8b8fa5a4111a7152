/// Draws the board being edited: the grid, and over it a node for each layer, so that each can be hidden.
#pragma once

#include "engine/scene/Node.h"

class EditedBoard;
class EditorGrid;
class DotCfg;

class BoardCanvas final : public engine::Node {
public:
    /// The grid alone; each layer's node comes with its `init`.
    /// The grid must outlive the canvas.
    explicit BoardCanvas(const EditorGrid& grid);

    engine::Node* getTerrainLayer() const { return m_pTerrainLayer; }
    engine::Node* getIceLayer() const { return m_pIceLayer; }
    engine::Node* getDotsLayer() const { return m_pDotsLayer; }
    engine::Node* getPortalLayer() const { return m_pPortalLayer; }
    engine::Node* getBoardLayer() const { return m_pBoardLayer; }
    engine::Node* getFrozenLayer() const { return m_pFrozenLayer; }

    void initTerrain(const EditedBoard& board);
    void initDot(const EditedBoard& board);
    void initIce(const EditedBoard& board);
    void initPortal(const EditedBoard& board);
    void initBoard(const EditedBoard& board);
    void initFrozen(const EditedBoard& board);

    /// Then the dots, which stand only on board cells.
    void refreshTerrain(const EditedBoard& board);
    /// Then the covers, which lie only over dots.
    void refreshDot(const EditedBoard& board);
    void refreshIce(const EditedBoard& board);
    void refreshBoard(const EditedBoard& board);
    void refreshPortal(const EditedBoard& board);
    void refreshFrozen(const EditedBoard& board);

    /// The picture of a dot with its stripe, its bomb or its puzzle colours.
    static engine::Node* pictureOf(const DotCfg& dot);

private:
    void addGrid();

    const EditorGrid& m_grid;
    engine::Node* m_pTerrainLayer = nullptr;
    engine::Node* m_pIceLayer = nullptr;
    engine::Node* m_pDotsLayer = nullptr;
    engine::Node* m_pPortalLayer = nullptr;
    engine::Node* m_pBoardLayer = nullptr;
    engine::Node* m_pFrozenLayer = nullptr;
};
