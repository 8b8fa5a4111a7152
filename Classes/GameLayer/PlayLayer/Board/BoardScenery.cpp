/*
 * Reads the level cell by cell and adds fixed sprites and coloured bars to the layer. Positions
 * come from the geometry, as a cell's square plus a fraction of its sides. Walls are made in two
 * passes: first the bars, then caps wherever a run of bars ends or turns. The caps are found again
 * by tag, so that cells meeting at a corner do not stack them.
 */
#include "GameLayer/PlayLayer/Board/BoardScenery.h"

#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Board/BoardGeometry.h"
#include "GameLayer/PlayLayer/Dots/KengSprite.h"
#include "GameLayer/PlayLayer/PlayZOrder.h"
#include "Model/GameData/Config/LevelCfg.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/scene/ColorLayer.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr Color kWallColor{74, 74, 74};

/// Cells that share a corner give it the same tag, so that it gets one cap.
int capTag(int cell, Point corner) {
    constexpr int kFirstCapTag = 600;
    const int column = columnOf(cell) + static_cast<int>(corner.x);
    // Corners form a grid one column wider than the board, with rows counted downwards. The bottom
    // right of cell 0 and the bottom left of cell 1 both give column 1, row 1, hence tag 600 + 10
    // + 1 = 611.
    const int row = rowOf(cell) + 1 - static_cast<int>(corner.y);
    return kFirstCapTag + row * (kColumnCount + 1) + column;
}

}  // namespace

// Only references are kept, so the layer, the geometry and the level must outlive this object.
BoardScenery::BoardScenery(Node& layer, const BoardGeometry& geometry, const LevelCfg& level)
    : m_layer(layer), m_geometry(geometry), m_level(level), m_wallThickness(resNumber(6, 3, 3)) {}

void BoardScenery::initTerrain() const {
    for (int cell = 0; cell < kCellCount; ++cell) {
        const TerrainType terrain = m_level.getTerrain(cell).getType();
        if (terrain == kTerrainKeng) {
            placeOn(&m_layer, KengSprite::createWithType(m_level.getLevel(), cell), m_geometry.getLocation(cell),
                    play_z::kPit);
        } else if (terrain == kTerrainExit) {
            placeOn(&m_layer, sprite("GameRes/exitmark.png"), pointOf(cell, kAnchorBottom), play_z::kMark)
                ->runAction(nudge({0, -m_geometry.getCellSize() / 5}));
        }
    }
}

void BoardScenery::initBoard() const {
    const float side = m_geometry.getCellSize();
    for (int cell = 0; cell < kCellCount; ++cell) {
        // A right wall straddles the edge, half its thickness in either cell, while a bottom wall
        // stands wholly inside its own cell.
        if (hasRightWall(m_level.getBoard(cell)))
            addWall({m_wallThickness, side}, kAnchorCentre, pointOf(cell, kAnchorRight));
        if (hasBottomWall(m_level.getBoard(cell)))
            addWall({side, m_wallThickness}, kAnchorBottom, pointOf(cell, kAnchorBottom));
    }
    // All the bars, then all the caps, so that each kind is drawn in one call.
    for (int cell = 0; cell < kCellCount; ++cell) addBoardEnd(cell);
}

void BoardScenery::initPortal() const {
    const auto addMark = [this](std::string_view frame, int cell, Point edge) {
        // The same fraction serves as the sprite's anchor and as the point in the cell, so the
        // mark touches that edge from the inside.
        placeOn(&m_layer, anchored(sprite(frame), edge), pointOf(cell, edge), play_z::kMark);
    };
    for (int cell = 0; cell < kCellCount; ++cell) {
        const PortalType portal = m_level.getPortal(cell).getType();
        if (portal == kPortalEnter) addMark("GameRes/portalenter.png", cell, kAnchorBottom);
        if (portal == kPortalExit) addMark("GameRes/portalexit.png", cell, kAnchorTop);
    }
}

void BoardScenery::addWall(Size size, Point anchor, Point position) const {
    // The bar is placed by its bottom-left corner, so the anchor's share of the size is taken off
    // here.
    placeOn(&m_layer, ColorLayer::create(kWallColor, kOpaque, size), position - size.at(anchor), play_z::kWall);
}

void BoardScenery::addBoardEnd(int cell) const {
    const bool right = hasRightWall(m_level.getBoard(cell));
    const bool bottom = hasBottomWall(m_level.getBoard(cell));
    // A wall belongs to one cell only, so whether it continues is read from the same flag of the
    // next cell along. At the border that neighbour is off the board.
    const bool runsOnUp = hasRightWall(m_level.getBoard(cellAbove(cell)));
    const bool runsOnDown = hasRightWall(m_level.getBoard(cellBelow(cell)));
    const bool runsOnLeft = hasBottomWall(m_level.getBoard(cellLeftOf(cell)));
    const bool runsOnRight = hasBottomWall(m_level.getBoard(cellRightOf(cell)));

    // Two stacked cells with right walls get two caps: the upper cell adds the top one, the lower
    // cell the bottom one, and neither caps the joint between them.
    if (right && !runsOnUp) addCap(cell, kAnchorTopRight);
    if ((right && bottom) || (right && !runsOnDown) || (bottom && !runsOnRight)) addCap(cell, kAnchorBottomRight);
    if (bottom && !runsOnLeft) addCap(cell, kAnchorBottomLeft);
}

void BoardScenery::addCap(int cell, Point corner) const {
    const int tag = capTag(cell, corner);
    // Two cells can ask for one corner: if cell 0 has just a right wall and cell 1 just a bottom
    // wall, both reach tag 611, and the first cap stays.
    if (m_layer.getChildByTag(tag)) return;
    // A bottom wall lies on the cell's edge, not across it.
    const Point lift{0, corner.y == 0 ? m_wallThickness / 2 : 0};
    Sprite* cap = Sprite::createWithFile("PlayLayer/lineend.pvr.ccz");
    placeOn(&m_layer, cap, pointOf(cell, corner) + lift, play_z::kWall)->setTag(tag);
}

Point BoardScenery::pointOf(int cell, Point fraction) const {
    // Fractions run from the bottom left, so {0.5, 0} is the middle of the bottom edge.
    const Rect square = m_geometry.getCellRect(cell);
    return square.origin + square.size.at(fraction);
}
