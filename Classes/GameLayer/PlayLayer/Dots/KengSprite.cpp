/*
 * Builds the picture of one pit cell from a middle frame and rim pieces added as children, each
 * chosen by the terrain of the neighbouring cells. Outer corners go first and are remembered,
 * because an edge then picks a length and a start that fit the corners already placed. Inner
 * corners come last, where two pit sides meet ground across the diagonal.
 */
#include "GameLayer/PlayLayer/Dots/KengSprite.h"

#include "GameLayer/Common/Pictures.h"
#include "Model/GameData/Config/GameConfig.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

enum CornerId { kLowerLeft, kLowerRight, kUpperLeft, kUpperRight };

struct Corner {
    const char* name;
    int right;
    int down;
    Point anchor;
};

// The order must match CornerId, since the ids index both this table and the outer corners found
// from it. `down` counts rows, so +1 goes with a bottom anchor.
constexpr std::array<Corner, 4> kCorners{{
    {"leftdown", -1, 1, kAnchorBottomLeft},
    {"rightdown", 1, 1, kAnchorBottomRight},
    {"leftup", -1, -1, kAnchorTopLeft},
    {"rightup", 1, -1, kAnchorTopRight},
}};

/// An edge runs from the first of its corners to the second.
struct Edge {
    const char* name;
    int right;
    int down;
    CornerId first;
    CornerId second;
    Point along;
};

constexpr std::array<Edge, 4> kEdges{{
    {"left", -1, 0, kLowerLeft, kUpperLeft, {0, 1}},
    {"right", 1, 0, kLowerRight, kUpperRight, {0, 1}},
    {"up", 0, -1, kUpperLeft, kUpperRight, {1, 0}},
    {"down", 0, 1, kLowerLeft, kLowerRight, {1, 0}},
}};

}  // namespace

KengSprite* KengSprite::createWithType(int level, int index) {
    auto* created = make<KengSprite>();
    return created->initWithType(level, index) ? created : nullptr;
}

bool KengSprite::initWithType(int levelNumber, int index) {
    const LevelCfg* cfg = GameConfig::sharedInstance().getLevelCfg(levelNumber);
    // Checked before anything is set, so a refused cell leaves the sprite as it was.
    if (!cfg || cfg->getTerrain(index).getType() != kTerrainKeng) return false;
    const LevelCfg& level = *cfg;
    setLevel(level.getLevel());
    setIndex(index);
    setFrameName("GameRes/keng_middle.png");
    const auto isPit = [&](int right, int down) {
        return level.getTerrain(cellBeside(index, right, down)).getType() == kTerrainKeng;
    };
    const auto isGround = [&](int right, int down) {
        const TerrainType terrain = level.getTerrain(cellBeside(index, right, down)).getType();
        return terrain != kTerrainNone && terrain != kTerrainKeng;
    };
    // The rim runs along the board's edge and along the cells beside it; a gap in the board needs none.
    const auto hasRim = [&](int right, int down) {
        return cellBeside(index, right, down) == kNoCell || isGround(right, down);
    };
    // One anchor serves both the piece and the cell, so without a shift the piece sits flush in
    // that corner of the cell.
    const auto addPiece = [this](const char* name, const char* variant, Point anchor, Point shift = {}) {
        Sprite* piece = sprite(format("GameRes/keng_%s%s.png", name, variant));
        return placeOn(this, anchored(piece, anchor), getContentSize().at(anchor) + shift);
    };

    std::array<const Sprite*, kCorners.size()> outerCorners{};
    for (std::size_t id = 0; id < kCorners.size(); ++id) {
        const Corner& corner = kCorners[id];
        if (hasRim(corner.right, 0) && hasRim(0, corner.down))
            outerCorners[id] = addPiece(corner.name, "", corner.anchor);
    }

    // A corner piece covers the end of an edge, so there is a shorter edge for one corner and for two.
    for (const Edge& edge : kEdges) {
        if (!hasRim(edge.right, edge.down)) continue;
        const Sprite* first = outerCorners[edge.first];
        // With only the upper-left corner placed, the top edge counts 1, takes the "1" picture and
        // starts one corner width further right. With only the upper-right corner it takes the
        // same picture, but starts at the cell's left side.
        const int corners = (first != nullptr) + (outerCorners[edge.second] != nullptr);
        addPiece(edge.name, std::array{"", "1", "2"}[corners], kCorners[edge.first].anchor,
                 first ? first->getContentSize().at(edge.along) : Point{});
    }

    for (const CornerId id : {kUpperLeft, kLowerLeft, kUpperRight, kLowerRight}) {
        const Corner& corner = kCorners[id];
        // Neither side has a rim here, but both neighbouring pits have one along the diagonal
        // cell; this piece joins the two.
        if (isPit(corner.right, 0) && isPit(0, corner.down) && isGround(corner.right, corner.down))
            addPiece(corner.name, "1", corner.anchor);
    }
    return true;
}
