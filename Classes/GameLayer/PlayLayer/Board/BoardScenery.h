/// Draws the parts of a board that never change: pits, exit marks, walls and portals.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}
class BoardGeometry;
class LevelCfg;

class BoardScenery {
public:
    BoardScenery(engine::Node& layer, const BoardGeometry& geometry, const LevelCfg& level);

    /// The pits and the exit marks.
    void initTerrain() const;
    /// The walls. They share the dots' z-order, and so must be added after them.
    void initBoard() const;
    void initPortal() const;

private:
    void addWall(engine::Size size, engine::Point anchor, engine::Point position) const;
    void addBoardEnd(int cell) const;
    void addCap(int cell, engine::Point corner) const;
    /// A point of the cell's square, by fractions of its sides.
    engine::Point pointOf(int cell, engine::Point fraction) const;

    engine::Node& m_layer;
    const BoardGeometry& m_geometry;
    const LevelCfg& m_level;
    float m_wallThickness;
};
