/// The row of tabs and the brushes of the chosen one, with a marker on the tab and on the brush in hand.
#pragma once

#include "GameLayer/Tools/Views/EditorTabs.h"
#include "Model/GameData/Board/Cell.h"
#include "engine/scene/Menu.h"

// Keeps the chosen tab and brush as two numbers for the editor to read. The public `choose`
// methods are what the table of tabs points at: those without an argument open a tab, those with
// an item take a brush in hand. A new brush needs a method here and a row in that table.
class Palette final : public engine::Node {
public:
    /// The editor does what the reset items ask.
    explicit Palette(ConfigLayer* editor);

    // Read it together with the brush: 1 is the first level of cover on the frozen tab, but
    // deletes on the portal tab.
    EditorTabNumber getCurTab() const { return m_nCurTab; }
    /// What it means depends on the tab.
    int getCurBrush() const { return m_nCurBrush; }
    // Tabs and brushes are switched together; the choice and its markers stay as they are.
    void setEnabled(bool enabled);

    // Choosing the tab that is already open still rebuilds its brushes and goes back to the first.
    void chooseTerrain() { chooseTab(kTerrainTab); }
    void chooseDotTab() { chooseTab(kDotTab); }
    void chooseEffectTab() { chooseTab(kEffectTab); }
    void chooseIceTab() { chooseTab(kIceTab); }
    void chooseBoardTab() { chooseTab(kBoardTab); }
    void chooseBalloonTab() { chooseTab(kBalloonTab); }
    void choosePortalTab() { chooseTab(kPortalTab); }
    void chooseFrozenTab() { chooseTab(kFrozenTab); }

    // Whoever reads a terrain brush must take the offset off again: a terrain worth 2 is recorded
    // as 3.
    void chooseTerrainNormal(engine::MenuItem* item) { chooseBrush(item, kTerrainNormal + kTerrainBrushOffset); }
    void chooseTerrainEnter(engine::MenuItem* item) { chooseBrush(item, kTerrainEnter + kTerrainBrushOffset); }
    void chooseTerrainExit(engine::MenuItem* item) { chooseBrush(item, kTerrainExit + kTerrainBrushOffset); }
    void chooseTerrainKeng(engine::MenuItem* item) { chooseBrush(item, kTerrainKeng + kTerrainBrushOffset); }
    void chooseTerrainEmpty(engine::MenuItem* item) { chooseBrush(item, kTerrainNone + kTerrainBrushOffset); }

    // A dot brush is the `DotType` itself, without an offset; `kDotNone` is the one that the
    // canvas leaves undrawn.
    void chooseDotRandom(engine::MenuItem* item) { chooseBrush(item, kDotRandom); }
    void chooseDotEmpty(engine::MenuItem* item) { chooseBrush(item, kDotNone); }
    void chooseDotRed(engine::MenuItem* item) { chooseBrush(item, kDotRed); }
    void chooseDotGreen(engine::MenuItem* item) { chooseBrush(item, kDotGreen); }
    void chooseDotBrown(engine::MenuItem* item) { chooseBrush(item, kDotBrown); }
    void chooseDotBlue(engine::MenuItem* item) { chooseBrush(item, kDotBlue); }
    void chooseDotPurple(engine::MenuItem* item) { chooseBrush(item, kDotPurple); }
    void chooseDotYellow(engine::MenuItem* item) { chooseBrush(item, kDotYellow); }
    void chooseDotRainbow(engine::MenuItem* item) { chooseBrush(item, kDotRainbow); }
    // Records `kDotBlack`, the type whose face this brush shows in the table.
    void chooseDotRock(engine::MenuItem* item) { chooseBrush(item, kDotBlack); }
    void chooseDotKey(engine::MenuItem* item) { chooseBrush(item, kDotKey); }
    void chooseDotCrown(engine::MenuItem* item) { chooseBrush(item, kDotCrown); }
    void chooseChihuo(engine::MenuItem* item) { chooseBrush(item, kDotChihuo); }
    void choosePuzzle(engine::MenuItem* item) { chooseBrush(item, kDotPuzzle); }
    /// On no palette: a two-by-two piece is laid by no brush.
    void choosePizza(engine::MenuItem* item) { chooseBrush(item, kDotPizzaLast); }

    // These share one range of numbers with `kChainBrush`, so no effect with a brush here may have
    // the value 4.
    void chooseEffectNone(engine::MenuItem* item) { chooseBrush(item, kDotExtNone); }
    void chooseEffectColumn(engine::MenuItem* item) { chooseBrush(item, kDotExtColumn); }
    void chooseEffectRow(engine::MenuItem* item) { chooseBrush(item, kDotExtRow); }
    void chooseEffectCircle(engine::MenuItem* item) { chooseBrush(item, kDotExtBomb); }
    // Not a `DotExtType`: a dot keeps its chain apart from its effect, and the canvas can draw
    // both.
    void chooseChain(engine::MenuItem* item) { chooseBrush(item, kChainBrush); }

    // The value recorded is the one that the canvas puts into the name of the ice picture.
    void chooseIceNone(engine::MenuItem* item) { chooseBrush(item, kTerrainEffectNone); }
    void chooseIce(engine::MenuItem* item) { chooseBrush(item, kTerrainEffectIce); }
    void chooseDoubleIce(engine::MenuItem* item) { chooseBrush(item, kTerrainEffectDoubleIce); }
    void chooseTripleIce(engine::MenuItem* item) { chooseBrush(item, kTerrainEffectTripleIce); }

    // A brush names one side, though a cell can show both walls.
    void chooseBoardNone(engine::MenuItem* item) { chooseBrush(item, kBoardNone); }
    void chooseBoradBottom(engine::MenuItem* item) { chooseBrush(item, kBoardBottom); }
    void chooseBoardRight(engine::MenuItem* item) { chooseBrush(item, kBoardRight); }

    // Balloons are dot types as well, but the dots tab has no brush for them.
    void chooseBalloonLevel1(engine::MenuItem* item) { chooseBrush(item, kDotBalloon); }
    void chooseBalloonLevel2(engine::MenuItem* item) { chooseBrush(item, kDotBalloon + 1); }
    void chooseBalloonLevel3(engine::MenuItem* item) { chooseBrush(item, kDotBalloonLast); }

    void chooseAddPortal(engine::MenuItem* item) { chooseBrush(item, kAddPortalBrush); }
    void chooseDeletePortal(engine::MenuItem* item) { chooseBrush(item, kDeletePortalBrush); }

    // The number is the level itself, which also picks the picture; 0 means no cover.
    void chooseFrozenLevel1(engine::MenuItem* item) { chooseBrush(item, 1); }
    void chooseFrozenLevel2(engine::MenuItem* item) { chooseBrush(item, 2); }
    void chooseFrozenLevel3(engine::MenuItem* item) { chooseBrush(item, 3); }
    void chooseFrozenNo(engine::MenuItem* item) { chooseBrush(item, 0); }

private:
    // The tab must have at least one brush, as the first is taken in hand without a check.
    void chooseTab(EditorTabNumber tab);
    // The item must be one of the palette's own and not null, since the marker moves to its
    // position.
    void chooseBrush(engine::MenuItem* item, int brush);

    // Const, so that its elements stay where they are: the callbacks of the tab items hold
    // references to them.
    const std::vector<EditorTab> m_tabs = editorTabs();
    // Not owned; the reset items call through it, so it must outlive them.
    ConfigLayer* m_editor;
    EditorTabNumber m_nCurTab = kTerrainTab;
    int m_nCurBrush = 0;
    // Members are initialised in the order of declaration, and these four add themselves to the
    // palette as they are. The markers therefore come before the menus and lie behind their items.
    engine::Node* m_pBrushSelected;
    engine::Node* m_pTabSelected;
    engine::Menu* m_pTabMenu;
    engine::Menu* m_pPaletteMenu;
};
