/*
 * Turns an edited board into child nodes laid out by the grid. Each `init` method makes one
 * layer's node and fills it through the matching `refresh`, which empties the layer and rebuilds
 * it from the board. A terrain refresh runs on into the dots, and a dot refresh into the frozen
 * covers, because what those layers show depends on the data before them. These two return quietly
 * while their layer is missing, so the layers can be made one after another; the other refreshes
 * need their own `init` first.
 */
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

namespace {

constexpr Color kPaper{255, 255, 246};
/// How much smaller than its cell a block of ground is.
constexpr float kBlockMargin = 5;
constexpr float kGridLineWidth = 2;
constexpr float kWallThickness = 3;
constexpr float kTerrainFontSize = 25;
constexpr float kNumberFontSize = 10;
// Right and down from the cell's corner, so that the number stands inside the cell and clear of
// the grid lines.
constexpr Point kNumberInset{2, -2};
constexpr float kRandomFontSize = 20;
constexpr int kChainZOrder = 1;

// The layers, from the back to the front; a later one of the same z-order lies over an earlier.
constexpr int kTerrainZOrder = 1;
constexpr int kIceZOrder = 2;
constexpr int kDotsZOrder = 3;
constexpr int kPortalZOrder = 4;
// The same as the portals', so whichever of `initPortal` and `initBoard` is called later lies on
// top.
constexpr int kBoardZOrder = 4;
constexpr int kFrozenZOrder = 5;

// Offsets in cells with y upwards: for a cell 80 wide, {-0.5, 0.5} is 40 left of the centre and 40
// above it.
constexpr Point kTopLeft{-0.5f, 0.5f};
constexpr Point kTop{0, 0.5f};
constexpr Point kRight{0.5f, 0};
constexpr Point kBottom{0, -0.5f};

// Makes the anchor count for the position, so that a block can be placed by its centre or by its
// bottom edge.
Node* block(Color color, Size size, Point anchor = kAnchorCentre) {
    ColorLayer* layer = ColorLayer::create(color, kOpaque, size);
    layer->setIgnoreAnchorForPosition(false);
    return anchored(layer, anchor);
}

// The words are "random", with "vertical", "horizontal" or "round" in brackets; any other effect
// gives the bare word.
const char* wordsForRandomDot(DotExtType effect) {
    switch (effect) {
        case kDotExtColumn: return "随机(竖)";
        case kDotExtRow: return "随机(横)";
        case kDotExtBomb: return "随机(圆)";
        default: return "随机";
    }
}

}  // namespace

BoardCanvas::BoardCanvas(const EditorGrid& grid) : m_grid(grid) {
    addGrid();
}

void BoardCanvas::addGrid() {
    DrawNode* grid = addChild(DrawNode::create());
    // Counts corners from the top left of cell 0. Rows grow downwards and y upwards, hence `-row`:
    // corner(1, 2) lies {0.5, -1.5} cells from the centre of cell 0.
    const auto corner = [this](int column, int row) { return m_grid.getLocation(0, kTopLeft + Point{column, -row}); };
    // Up to and including the count, as n rows have n + 1 lines around them.
    for (int row = 0; row <= kRowCount; ++row) grid->addLine(corner(0, row), corner(kColumnCount, row), kGridLineWidth);
    for (int column = 0; column <= kColumnCount; ++column)
        grid->addLine(corner(column, 0), corner(column, kRowCount), kGridLineWidth);
}

// Call each `init` once: a second call would add another node and leave the first on show, out of
// reach of its refresh.
void BoardCanvas::initTerrain(const EditedBoard& board) {
    m_pTerrainLayer = addChild(Node::create(), kTerrainZOrder);
    refreshTerrain(board);
}

void BoardCanvas::initDot(const EditedBoard& board) {
    m_pDotsLayer = addChild(Node::create(), kDotsZOrder);
    refreshDot(board);
}

void BoardCanvas::initIce(const EditedBoard& board) {
    m_pIceLayer = addChild(Node::create(), kIceZOrder);
    refreshIce(board);
}

void BoardCanvas::initPortal(const EditedBoard& board) {
    m_pPortalLayer = addChild(Node::create(), kPortalZOrder);
    refreshPortal(board);
}

void BoardCanvas::initBoard(const EditedBoard& board) {
    m_pBoardLayer = addChild(Node::create(), kBoardZOrder);
    refreshBoard(board);
}

void BoardCanvas::initFrozen(const EditedBoard& board) {
    m_pFrozenLayer = addChild(Node::create(), kFrozenZOrder);
    refreshFrozen(board);
}

void BoardCanvas::refreshTerrain(const EditedBoard& board) {
    m_pTerrainLayer->removeAllChildren();
    // The block is centred, so half the margin, 2.5, stays free on each side and the grid lines
    // show between blocks.
    const float blockSide = m_grid.getCellSize() - kBlockMargin;
    const Size blockSize{blockSide, blockSide};
    for (int cell = 0; cell < kCellCount; ++cell) {
        const TerrainType terrain = board.getTerrain(cell).getType();
        // Tested apart from `isBoardCell`, so that a pit is drawn whether or not its cell counts
        // as part of the board.
        if (terrain == kTerrainKeng)
            placeOn(m_pTerrainLayer, sprite("GameRes/keng_middle.png"), m_grid.getLocation(cell));
        if (board.isBoardCell(cell)) {
            Node* ground = placeOn(m_pTerrainLayer, block(kPaper, blockSize), m_grid.getLocation(cell));
            if (terrain == kTerrainEnter) centreOn(ground, toolLabel("入口", kTerrainFontSize, kToolRed));
            if (terrain == kTerrainExit) centreOn(ground, toolLabel("出口", kTerrainFontSize, kToolRed));
        }
        // Numbers go on cells off the board too, and last, so that they lie over the ground.
        Label* number = toolLabel(std::to_string(cell), kNumberFontSize, kToolRed);
        placeOn(m_pTerrainLayer, anchored(number, kAnchorTopLeft), m_grid.getLocation(cell, kTopLeft) + kNumberInset);
    }
    refreshDot(board);
}

void BoardCanvas::refreshDot(const EditedBoard& board) {
    // Until `initDot` has run there is nothing to fill, and the covers are not refreshed from here
    // either.
    if (!m_pDotsLayer) return;
    m_pDotsLayer->removeAllChildren();
    for (int cell = 0; cell < kCellCount; ++cell) {
        const DotCfg& dot = board.getDot(cell);
        // A dot that the board still holds for a cell off the board is hidden here, not erased.
        if (!board.isBoardCell(cell) || dot.getType() == kDotNone) continue;
        const Point middle = DotInfo::isPizza(dot.getType()) ? m_grid.getPizzaLocation(cell) : m_grid.getLocation(cell);
        placeOn(m_pDotsLayer, pictureOf(dot), middle);
        // The lock is centred on the dot's own cell even when the picture is centred on a
        // two-by-two block.
        if (dot.getChainned())
            placeOn(m_pDotsLayer, sprite("GameRes/lock.png"), m_grid.getLocation(cell), kChainZOrder);
    }
    refreshFrozen(board);
}

void BoardCanvas::refreshIce(const EditedBoard& board) {
    m_pIceLayer->removeAllChildren();
    // The value goes straight into the picture's name: 2 gives ice2.png. A new value above none
    // therefore needs a picture with its number.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (board.getIce(cell) > kTerrainEffectNone)
            placeOn(m_pIceLayer, sprite(format("GameRes/ice%d.png", board.getIce(cell))), m_grid.getLocation(cell));
}

void BoardCanvas::refreshBoard(const EditedBoard& board) {
    m_pBoardLayer->removeAllChildren();
    // A cell draws only its right and bottom walls, so a wall above a cell belongs to the cell
    // over it, and one on its left to the neighbour there. A cell may have both.
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Centred on the edge, so 1.5 of its 3 lies in each of the two cells.
        if (hasRightWall(board.getWalls(cell)))
            placeOn(m_pBoardLayer, block(kToolRed, {kWallThickness, m_grid.getCellSize()}),
                    m_grid.getLocation(cell, kRight));
        // Stands on the edge by its bottom, so all 3 lie inside this cell, unlike the right wall.
        if (hasBottomWall(board.getWalls(cell))) {
            placeOn(m_pBoardLayer, block(kToolRed, {m_grid.getCellSize(), kWallThickness}, kAnchorBottom),
                    m_grid.getLocation(cell, kBottom));
        }
    }
}

void BoardCanvas::refreshPortal(const EditedBoard& board) {
    m_pPortalLayer->removeAllChildren();
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (board.getPortal(cell).getType() == kPortalEnter) {
            placeOn(m_pPortalLayer, anchored(sprite("GameRes/portalenter.png"), kAnchorBottom),
                    m_grid.getLocation(cell, kBottom));
        }
        if (board.getPortal(cell).getType() == kPortalExit)
            placeOn(m_pPortalLayer, anchored(sprite("GameRes/portalexit.png"), kAnchorTop),
                    m_grid.getLocation(cell, kTop));
    }
}

void BoardCanvas::refreshFrozen(const EditedBoard& board) {
    if (!m_pFrozenLayer) return;
    m_pFrozenLayer->removeAllChildren();
    // Level 0 is no cover. A level on a cell without a dot stays in the board but is not drawn.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (board.getFrozen(cell) > 0 && board.getDot(cell).getType() != kDotNone)
            placeOn(m_pFrozenLayer, sprite(FrozenCfg::getImagePath(board.getFrozen(cell))), m_grid.getLocation(cell));
}

// Builds a new node at each call, for the caller to place. A random dot returns early as a label,
// so it gets neither puzzle colours nor bomb marks; otherwise these are stacked on the dot's frame
// in that order.
Node* BoardCanvas::pictureOf(const DotCfg& dot) {
    if (dot.getType() == kDotRandom) return toolLabel(wordsForRandomDot(dot.getExtType()), kRandomFontSize, kBlack);

    // A bomb is drawn as its marks over the plain dot.
    const bool striped = dot.getExtType() == kDotExtColumn || dot.getExtType() == kDotExtRow;
    Sprite* picture = sprite(DotSprite::frameNameOf(dot.getType(), striped ? dot.getExtType() : kDotExtNone));
    // The number of the `DotType` names the picture, so renumbering the colours would call for
    // renaming the files.
    for (const DotType colour : dot.getActivedDotsForPuzzle())
        centreOn(picture, sprite(format("Dots/puzzle%d.png", colour)));
    if (dot.getExtType() == kDotExtBomb) {
        // Only the marks take the tint; a dot type without colours gets white ones.
        const auto colors = colorsOfDot(dot.getType());
        for (const char* mark : {"Dots/circle.png", "Dots/dot.png"})
            centreOn(picture, sprite(mark))->setColor(colors ? colors->tint : kWhite);
    }
    return picture;
}
