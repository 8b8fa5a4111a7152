/// The level editor's scene: it turns touches into changes of its document, and saves, plays or leaves the level.
#pragma once

#include "GameLayer/Tools/Document/LevelDocument.h"
#include "GameLayer/Tools/Views/DrawLineLayer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"

class BasicInfoLayer;
class BoardCanvas;
class Palette;

class ConfigLayer final : public engine::Layer {
public:
    /// Null, and a notice on the running scene, on a design other than 768x1024 or for a level that does not exist.
    static engine::Scene* scene(int level);
    explicit ConfigLayer(const LevelCfg& level);

    int getLevel() const { return m_nLevel; }
    const LevelDocument& getDocument() const { return m_document; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    void addTopRow();
    void addVisibilitySwitches();
    void refreshBoard();
    void initBasicInfo();
    void chooseBasicInfo();
    void basicInfoDone();
    /// Whether the editor takes touches, which it does not while the form covers it.
    void setEditable(bool editable);

    /// Says so on the screen when it fails.
    [[nodiscard]] bool save();
    void goToLevel(int level);
    void play();
    void saveAndExit();

    engine::SheetLease m_sheets{"PlayLayer/PlayLayerUI.plist", "PlayLayer/GameRes.plist", "PlayLayer/Dots.plist"};
    int m_nLevel;
    LevelDocument m_document;
    std::optional<PortalDrag> m_drag;

    // From the back to the front.
    BoardCanvas* m_canvas;
    Palette* m_palette;
    engine::Menu* m_pMainMenu;
    DrawLineLayer* m_pDrawLineLayer;
    BasicInfoLayer* m_pBasicInfoLayer = nullptr;
};
