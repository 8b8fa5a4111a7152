/*
 * Builds the level editor's screen and routes its input. A touch is turned into a cell by the
 * grid, the palette's tab chooses which brush method handles it, that method changes the
 * document's board, and the canvas then redraws the layer concerned from the document. Portals
 * differ in that they take a drag, whose state the touch methods share. The form for the basic
 * information and the board take turns: while one is in use, the other gets no input. Leaving for
 * another level, for play or for the loading scene happens only after a successful save.
 */
#include "GameLayer/Tools/ConfigLayer.h"

#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/Tools/Views/BasicInfoLayer.h"
#include "GameLayer/Tools/Views/BoardCanvas.h"
#include "GameLayer/Tools/Views/EditorGrid.h"
#include "GameLayer/Tools/Views/Palette.h"
#include "GameLayer/Tools/Views/ToolWidgets.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResolutionHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/input/TextInput.h"

using namespace engine;
using namespace zentar;

namespace {

// These positions fit the 768x1024 design, the only one for which scene() builds the editor.
constexpr float kTopRowY = 980;
constexpr float kTitleX = 50;
constexpr float kSwitchRowY = 870;
/// The form covers the board, the palette and the rows of buttons.
constexpr int kFormZOrder = 20;

// The caption names what the next tap will do, not the present state: a layer that is shown reads
// "隐藏" (hide), a hidden one "显示" (show).
void toggle(bool& shown, Node* layer, TextItem* item) {
    shown = !shown;
    layer->setVisible(shown);
    item->setText(shown ? "隐藏" : "显示");
}

}  // namespace

// Both conditions must hold before a layer is built. When both fail, the notice speaks of the
// design, not of the level.
Scene* ConfigLayer::scene(int level) {
    const bool fits = ZTResolutionHelper::sharedResolutionHelper().getFitResolutionType() == kZTFitResolution768x1024;
    const LevelCfg* cfg = GameConfig::sharedInstance().getLevelCfg(level);
    if (fits && cfg) return Scene::create(make<ConfigLayer>(*cfg));
    showNotice(toolText(fits ? "EditorHasNoSuchLevel" : "EditorNeedsItsDesign"));
    return nullptr;
}

// Members are set in the order the header declares them, which is also the order the children are
// added in. The grid must exist before the canvas that takes it, and the palette and line layer
// receive this layer while fields declared after them are still unset.
ConfigLayer::ConfigLayer(const LevelCfg& level)
    : m_nLevel(level.getLevel()),
      m_document(level),
      m_canvas(addChild(make<BoardCanvas>(m_grid))),
      m_palette(addChild(make<Palette>(this))),
      m_pMainMenu(addChild(toolMenu())),
      m_pDrawLineLayer(addChild(make<DrawLineLayer>(this))) {
    log("m_eLevelType============%d", m_document.properties.getLevelType());
    // Must come before basicInfoDone(), which uses the form's pointer without a check.
    initBasicInfo();
    addTopRow();
    addVisibilitySwitches();
    const EditedBoard& board = m_document.board;
    m_canvas->initTerrain(board);
    m_canvas->initDot(board);
    m_canvas->initIce(board);
    m_canvas->initPortal(board);
    m_canvas->initBoard(board);
    m_canvas->initFrozen(board);
    m_pDrawLineLayer->refresh();
    // Hides the form just built, so the editor opens on the board with its input switched on.
    basicInfoDone();
    setBackKeyEnabled(true);
}

void ConfigLayer::initBasicInfo() {
    m_pBasicInfoLayer =
        addChild(make<BasicInfoLayer>(m_nLevel, m_document.properties, [this] { basicInfoDone(); }), kFormZOrder);
}

void ConfigLayer::addTopRow() {
    Label* title = toolLabel(format("关卡%d", m_nLevel), kToolItemFontSize);
    placeOn(this, anchored(title, kAnchorLeft), {kTitleX, kTopRowY}, -1);
    const auto addItem = [this](const char* text, float x, MenuItem::Callback action) {
        placeOn(m_pMainMenu, TextItem::create(text, std::move(action)), {x, kTopRowY});
    };
    addItem("上一关", 260, [this] { previousLevel(); });
    addItem("下一关", 360, [this] { nextLevel(); });
    addItem("基本信息", 490, [this] { chooseBasicInfo(); });
    addItem("试玩", 590, [this] { play(); });
    addItem("保存退出", 690, [this] { saveAndExit(); });
}

void ConfigLayer::addVisibilitySwitches() {
    struct VisibilitySwitch {
        float x;
        void (ConfigLayer::*toggle)(TextItem* item);
    };
    static constexpr VisibilitySwitch kVisibilitySwitches[] = {
        {90, &ConfigLayer::toggleTerrain}, {160, &ConfigLayer::toggleDot},    {300, &ConfigLayer::toggleIce},
        {440, &ConfigLayer::toggleBoard},  {510, &ConfigLayer::togglePortal}, {580, &ConfigLayer::toggleFrozen},
    };
    for (const VisibilitySwitch& entry : kVisibilitySwitches) {
        // Each switch starts as "隐藏" because the shown flags all start as true; a flag with
        // another default would need another caption.
        TextItem* item = placeOn(m_pMainMenu, TextItem::create("隐藏"), {entry.x, kSwitchRowY});
        item->setCallback([this, item, toggle = entry.toggle] { (this->*toggle)(item); });
    }
}

void ConfigLayer::toggleTerrain(TextItem* item) {
    toggle(m_bTerrainShown, m_canvas->getTerrainLayer(), item);
}

void ConfigLayer::toggleDot(TextItem* item) {
    toggle(m_bDotsShown, m_canvas->getDotsLayer(), item);
}

void ConfigLayer::toggleIce(TextItem* item) {
    toggle(m_bIceShown, m_canvas->getIceLayer(), item);
}

void ConfigLayer::toggleBoard(TextItem* item) {
    toggle(m_bBoardShown, m_canvas->getBoardLayer(), item);
}

void ConfigLayer::togglePortal(TextItem* item) {
    toggle(m_bPortalShown, m_canvas->getPortalLayer(), item);
    // The lines between portals are a layer of their own, outside the canvas, so they have to
    // follow the same flag.
    m_pDrawLineLayer->setVisible(m_bPortalShown);
}

void ConfigLayer::toggleFrozen(TextItem* item) {
    toggle(m_bFrozenShown, m_canvas->getFrozenLayer(), item);
}

void ConfigLayer::refreshPortal() {
    m_canvas->refreshPortal(m_document.board);
    m_pDrawLineLayer->refresh();
}

// The form is refreshed before it is shown, and the board, menu and palette stop taking input
// until basicInfoDone() runs.
void ConfigLayer::chooseBasicInfo() {
    // Saving may have given an empty goal its default.
    m_pBasicInfoLayer->refreshTarget();
    m_pBasicInfoLayer->setVisible(true);
    setEditable(false);
}

void ConfigLayer::basicInfoDone() {
    // A box still being typed into keeps what it shows.
    shared<TextInput>().endEditing();
    m_pBasicInfoLayer->setVisible(false);
    setEditable(true);
}

void ConfigLayer::setEditable(bool editable) {
    setTouchEnabled(editable);
    m_pMainMenu->setEnabled(editable);
    m_palette->setEnabled(editable);
}

bool ConfigLayer::onTouchBegan(const Touch& touch) {
    const int i = m_grid.getIndex(touch.location);
    log("the editor is touched on cell %d", i);
    // The touch is still claimed, but no drag starts, so its later moves and its end do nothing.
    if (i == kNoCell) return true;
    switch (m_palette->getCurTab()) {
        case kTerrainTab: doTerrainTouch(i); break;
        case kDotTab:
        case kBalloonTab: doDotTouch(i); break;
        case kEffectTab: doEffectTouch(i); break;
        case kIceTab: doIceTouch(i); break;
        case kBoardTab: doBoardTouch(i); break;
        case kPortalTab: doPortalTouchBegan(i); break;
        case kFrozenTab: doFrozenTouch(i); break;
    }
    return true;
}

void ConfigLayer::onTouchMoved(const Touch& touch) {
    if (!m_bDragging) return;
    m_tDragPoint = touch.location;
    m_pDrawLineLayer->refresh();
}

void ConfigLayer::onTouchEnded(const Touch& touch) {
    if (!m_bDragging) return;
    // Cleared before either branch refreshes the lines, so isDragging() no longer reports a drag
    // by then. A release off the grid drops the new pair; one on the starting cell is turned down
    // by addPortal.
    m_bDragging = false;
    if (const int j = m_grid.getIndex(touch.location); j != kNoCell)
        doPortalTouchEnd(j);
    else
        m_pDrawLineLayer->refresh();
}

void ConfigLayer::onTouchCancelled(const Touch&) {
    m_bDragging = false;
    m_pDrawLineLayer->refresh();
}

void ConfigLayer::doTerrainTouch(int i) {
    // The palette numbers its terrain brushes from an offset, which has to come off before the
    // number is a TerrainType.
    m_document.board.paintTerrain(i, static_cast<TerrainType>(m_palette->getCurBrush() - kTerrainBrushOffset));
    m_canvas->refreshTerrain(m_document.board);
}

void ConfigLayer::doDotTouch(int i) {
    m_document.board.paintDot(i, static_cast<DotType>(m_palette->getCurBrush()));
    m_canvas->refreshDot(m_document.board);
}

void ConfigLayer::doEffectTouch(int i) {
    // The chain brush shares this tab but is no DotExtType, so it must be picked out before the
    // cast.
    if (const int brush = m_palette->getCurBrush(); brush == kChainBrush)
        m_document.board.paintChain(i);
    else
        m_document.board.paintEffect(i, static_cast<DotExtType>(brush));
    m_canvas->refreshDot(m_document.board);
}

void ConfigLayer::doIceTouch(int i) {
    m_document.board.paintIce(i, static_cast<TerrainEffectType>(m_palette->getCurBrush()));
    m_canvas->refreshIce(m_document.board);
}

void ConfigLayer::doBoardTouch(int i) {
    m_document.board.paintWall(i, static_cast<BoardType>(m_palette->getCurBrush()));
    m_canvas->refreshBoard(m_document.board);
}

void ConfigLayer::doFrozenTouch(int i) {
    // Here the brush number is the level of the cover itself, so it needs no cast.
    m_document.board.paintFrozen(i, m_palette->getCurBrush());
    m_canvas->refreshFrozen(m_document.board);
}

void ConfigLayer::doPortalTouchBegan(int i) {
    // Deleting acts on the first touch and skips the test for a board cell, so a portal can still
    // be removed after its cell was painted as a pit.
    if (m_palette->getCurBrush() == kDeletePortalBrush) {
        m_document.board.removePortal(i);
        refreshPortal();
    } else if (m_document.board.isBoardCell(i)) {
        m_bDragging = true;
        m_nDragStart = i;
        // Starts the drag point on the cell itself, so the refresh below has a valid point before
        // the first move arrives.
        m_tDragPoint = m_grid.getLocation(i);
        m_pDrawLineLayer->refresh();
    }
}

void ConfigLayer::doPortalTouchEnd(int j) {
    m_document.board.addPortal(m_nDragStart, j);
    refreshPortal();
}

void ConfigLayer::resetTerrain() {
    m_document.board.resetTerrain();
    m_canvas->refreshTerrain(m_document.board);
    m_canvas->refreshIce(m_document.board);
    refreshPortal();
    m_canvas->refreshBoard(m_document.board);
}

void ConfigLayer::resetFrozen() {
    m_document.board.resetFrozen();
    m_canvas->refreshFrozen(m_document.board);
}

bool ConfigLayer::save() {
    // Ends typing first, so that text in an open box is taken over before the document is written.
    shared<TextInput>().endEditing();
    if (m_document.save(m_nLevel)) return true;
    showNotice(toolText("EditorCannotSave") + "\n" + GameConfig::editedLevelPath(m_nLevel));
    return false;
}

void ConfigLayer::previousLevel() {
    // The range is tested first, so on level 1 nothing is saved; a failed save keeps the editor
    // where it is.
    if (m_nLevel > 1 && save()) SceneRouter::goToEditor(m_nLevel - 1);
}

void ConfigLayer::nextLevel() {
    if (m_nLevel < kLastLevel && save()) SceneRouter::goToEditor(m_nLevel + 1);
}

// The trial gets only the level's number, not the document, so the edits have to be saved before
// it. It is built just to learn whether the level can start, and its fault is shown if not.
void ConfigLayer::play() {
    if (!save()) return;
    if (GameData* trial = GameData::create(); !trial->initWithLevel(m_nLevel)) {
        showNotice(toolText("EditorCannotPlay") + "\n" + trial->getFault());
        return;
    }
    // goToPlay() is given no level, so the number has to be set before it.
    gameUser().setPlayingLevel(m_nLevel);
    SceneRouter::goToPlay();
}

void ConfigLayer::saveAndExit() {
    if (save()) SceneRouter::goToLoading();
}
