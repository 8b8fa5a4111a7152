#include "GameLayer/Tools/Views/BoardCanvas.h"

#include "GameLayer/Common/DotColors.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/PlayLayer/Dots/DotSprite.h"
#include "GameLayer/Tools/Document/EditedBoard.h"
#include "GameLayer/Tools/Views/EditorGrid.h"
#include "GameLayer/Tools/Views/ToolWidgets.h"
#include "Model/GameData/Board/DotInfo.h"
#include "engine/core/Text.h"
#include "engine/scene/ColorLayer.h"
#include "engine/sprites/DrawNode.h"

using namespace engine;
using editor_grid::getLocation;
using editor_grid::kCellSize;

namespace {

constexpr Color kPaper{255, 255, 246};
constexpr Size kBlockSize{kCellSize - 5, kCellSize - 5};
constexpr float kGridLineWidth = 2;
constexpr float kWallThickness = 3;
constexpr float kTerrainFontSize = 25;
constexpr float kNumberFontSize = 10;
constexpr Point kNumberInset{2, -2};
constexpr float kRandomFontSize = 20;
constexpr int kChainZOrder = 1;

constexpr Point kTopLeft{-0.5f, 0.5f};
constexpr Point kTop{0, 0.5f};
constexpr Point kRight{0.5f, 0};
constexpr Point kBottom{0, -0.5f};
constexpr Point kBottomRight{0.5f, -0.5f};

Node* block(Color color, Size size, Point anchor = kAnchorCentre) {
    ColorLayer* layer = ColorLayer::create(color, kOpaque, size);
    layer->setIgnoreAnchorForPosition(false);
    return anchored(layer, anchor);
}

const char* wordsForRandomDot(DotExtType effect) {
    switch (effect) {
        case kDotExtColumn: return "随机(竖)";
        case kDotExtRow: return "随机(横)";
        case kDotExtBomb: return "随机(圆)";
        default: return "随机";
    }
}

}  // namespace

BoardCanvas::BoardCanvas() {
    addGrid();
    for (Node*& plane : m_planes) plane = addChild(Node::create());
}

void BoardCanvas::addGrid() {
    DrawNode* grid = addChild(DrawNode::create());
    const auto corner = [](int column, int row) { return getLocation(0, kTopLeft + Point{column, -row}); };
    for (int row = 0; row <= kRowCount; ++row) grid->addLine(corner(0, row), corner(kColumnCount, row), kGridLineWidth);
    for (int column = 0; column <= kColumnCount; ++column)
        grid->addLine(corner(column, 0), corner(column, kRowCount), kGridLineWidth);
}

void BoardCanvas::refresh(const EditedBoard& board) {
    for (Node* plane : m_planes) plane->removeAllChildren();
    for (int cell = 0; cell < kCellCount; ++cell) {
        addTerrain(board, cell);
        addDot(board, cell);
        addWalls(board, cell);
        addPortal(board, cell);
        addIceAndCover(board, cell);
    }
}

void BoardCanvas::addTerrain(const EditedBoard& board, int cell) {
    Node* plane = getPlane(Plane::Terrain);
    const TerrainType terrain = board.getTerrain(cell);
    if (terrain == kTerrainKeng) placeOn(plane, sprite("GameRes/keng_middle.png"), getLocation(cell));
    if (board.isBoardCell(cell)) {
        Node* ground = placeOn(plane, block(kPaper, kBlockSize), getLocation(cell));
        if (terrain == kTerrainEnter) centreOn(ground, toolLabel("入口", kTerrainFontSize, kToolRed));
        if (terrain == kTerrainExit) centreOn(ground, toolLabel("出口", kTerrainFontSize, kToolRed));
    }
    Label* number = toolLabel(std::to_string(cell), kNumberFontSize, kToolRed);
    placeOn(plane, anchored(number, kAnchorTopLeft), getLocation(cell, kTopLeft) + kNumberInset);
}

void BoardCanvas::addDot(const EditedBoard& board, int cell) {
    const DotCfg& dot = board.getDot(cell);
    if (!board.isBoardCell(cell) || dot.type == kDotNone) return;
    Node* plane = getPlane(Plane::Dots);
    placeOn(plane, pictureOf(dot), getLocation(cell, DotInfo::isPizza(dot.type) ? kBottomRight : Point{}));
    if (dot.chained) placeOn(plane, sprite("GameRes/lock.png"), getLocation(cell), kChainZOrder);
}

Node* BoardCanvas::pictureOf(const DotCfg& dot) {
    if (dot.type == kDotRandom) return toolLabel(wordsForRandomDot(dot.extType), kRandomFontSize, kBlack);

    // A bomb is drawn as its marks over the plain dot.
    const bool striped = dot.extType == kDotExtColumn || dot.extType == kDotExtRow;
    Sprite* picture = sprite(DotSprite::frameNameOf(dot.type, striped ? dot.extType : kDotExtNone));
    for (const DotType colour : dot.activedDotsForPuzzle)
        centreOn(picture, sprite(format("Dots/puzzle%d.png", colour)));
    if (dot.extType == kDotExtBomb) {
        const auto colors = colorsOfDot(dot.type);
        for (const char* mark : {"Dots/circle.png", "Dots/dot.png"})
            centreOn(picture, sprite(mark))->setColor(colors ? colors->tint : kWhite);
    }
    return picture;
}

void BoardCanvas::addWalls(const EditedBoard& board, int cell) {
    Node* plane = getPlane(Plane::Walls);
    if (hasRightWall(board.getWalls(cell)))
        placeOn(plane, block(kToolRed, {kWallThickness, kCellSize}), getLocation(cell, kRight));
    if (hasBottomWall(board.getWalls(cell)))
        placeOn(plane, block(kToolRed, {kCellSize, kWallThickness}, kAnchorBottom), getLocation(cell, kBottom));
}

void BoardCanvas::addPortal(const EditedBoard& board, int cell) {
    Node* plane = getPlane(Plane::Portals);
    if (board.getPortal(cell).type == kPortalEnter)
        placeOn(plane, anchored(sprite("GameRes/portalenter.png"), kAnchorBottom), getLocation(cell, kBottom));
    if (board.getPortal(cell).type == kPortalExit)
        placeOn(plane, anchored(sprite("GameRes/portalexit.png"), kAnchorTop), getLocation(cell, kTop));
}

void BoardCanvas::addIceAndCover(const EditedBoard& board, int cell) {
    if (board.getIce(cell) > kTerrainEffectNone)
        placeOn(getPlane(Plane::Ice), sprite(format("GameRes/ice%d.png", board.getIce(cell))), getLocation(cell));
    if (board.getFrozen(cell) > 0 && board.getDot(cell).type != kDotNone)
        placeOn(getPlane(Plane::Frozen), sprite(frozenImagePath(board.getFrozen(cell))), getLocation(cell));
}
