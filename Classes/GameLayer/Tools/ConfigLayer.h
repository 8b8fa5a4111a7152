/// The level editor's scene: it turns touches into changes of its document, and saves, plays or leaves the level.
#pragma once

#include "GameLayer/Tools/Document/LevelDocument.h"
#include "GameLayer/Tools/Views/DrawLineLayer.h"
#include "GameLayer/Tools/Views/EditorGrid.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"

class BasicInfoLayer;
class BoardCanvas;
class TextItem;
class Palette;

class ConfigLayer final : public engine::Layer {
public:
    /// Null, and a notice on the running scene, on a design other than 768x1024 or for a level that does not exist.
    static engine::Scene* scene(int level);
    explicit ConfigLayer(const LevelCfg& level);
    ~ConfigLayer() override { unLoad(); }

    int getLevel() const { return m_nLevel; }
    const EditorGrid& getGrid() const { return m_grid; }
    const LevelDocument& getDocument() const { return m_document; }
    /// A new pair of portals is being dragged from one cell to another.
    bool isDragging() const { return m_bDragging; }
    int getDragStart() const { return m_nDragStart; }
    engine::Point getDragPoint() const { return m_tDragPoint; }

    /// Every cell a plain one with a random dot, frozen covers aside.
    void resetTerrain();
    void resetFrozen();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void doTerrainTouch(int i);
    void doDotTouch(int i);
    void doEffectTouch(int i);
    void doIceTouch(int i);
    void doBoardTouch(int i);
    void doFrozenTouch(int i);
    void doPortalTouchBegan(int i);
    void doPortalTouchEnd(int j);
    void addTopRow();
    void addVisibilitySwitches();
    void previousLevel();
    void nextLevel();
    void toggleTerrain(TextItem* item);
    void toggleDot(TextItem* item);
    void toggleIce(TextItem* item);
    void toggleBoard(TextItem* item);
    void togglePortal(TextItem* item);
    void toggleFrozen(TextItem* item);
    void refreshPortal();
    void initBasicInfo();
    void chooseBasicInfo();
    void basicInfoDone();
    /// Whether the editor takes touches, which it does not while the form covers it.
    void setEditable(bool editable);

    /// Says so on the screen when it fails.
    [[nodiscard]] bool save();
    void play();
    void saveAndExit();
    /// Lets go of the sheets before the board and its layers go.
    void unLoad() { m_sheets.clear(); }

    engine::SheetLease m_sheets{"PlayLayer/PlayLayerUI.plist", "PlayLayer/GameRes.plist", "PlayLayer/Dots.plist"};
    int m_nLevel;
    EditorGrid m_grid;
    LevelDocument m_document;
    bool m_bDragging = false;
    int m_nDragStart = 0;
    engine::Point m_tDragPoint;
    bool m_bTerrainShown = true;
    bool m_bDotsShown = true;
    bool m_bIceShown = true;
    bool m_bBoardShown = true;
    bool m_bPortalShown = true;
    bool m_bFrozenShown = true;

    // From the back to the front.
    BoardCanvas* m_canvas;
    Palette* m_palette;
    engine::Menu* m_pMainMenu;
    DrawLineLayer* m_pDrawLineLayer;
    BasicInfoLayer* m_pBasicInfoLayer = nullptr;
};
