/// Draws the board being edited: the grid, and over it a node for each layer, so that each can be hidden.
#pragma once

#include <array>

#include "engine/scene/Node.h"

class EditedBoard;
struct DotCfg;

class BoardCanvas final : public engine::Node {
public:
    /// From the back to the front.
    enum class Plane { Terrain, Ice, Dots, Portals, Walls, Frozen, Count };

    BoardCanvas();

    engine::Node* getPlane(Plane plane) const { return m_planes[static_cast<std::size_t>(plane)]; }
    void refresh(const EditedBoard& board);

    /// The picture of a dot with its stripe, its bomb or its puzzle colours.
    static engine::Node* pictureOf(const DotCfg& dot);

private:
    void addGrid();
    void addTerrain(const EditedBoard& board, int cell);
    void addDot(const EditedBoard& board, int cell);
    void addWalls(const EditedBoard& board, int cell);
    void addPortal(const EditedBoard& board, int cell);
    void addIceAndCover(const EditedBoard& board, int cell);

    std::array<engine::Node*, static_cast<std::size_t>(Plane::Count)> m_planes{};
};
