/// The scene of one level in play: it builds the board and the HUD, and holds the collaborators that run them.
#pragma once

#include <memory>

#include "GameLayer/Common/PlayHost.h"
#include "GameLayer/PlayLayer/Board/BoardGeometry.h"
#include "GameLayer/PlayLayer/Board/DotClearing.h"
#include "GameLayer/PlayLayer/Board/DotMotion.h"
#include "GameLayer/PlayLayer/Board/DotRegistry.h"
#include "GameLayer/PlayLayer/Board/IceSprites.h"
#include "GameLayer/PlayLayer/Effects/Banners.h"
#include "GameLayer/PlayLayer/Effects/BoardEffects.h"
#include "GameLayer/PlayLayer/Flow/LevelDialogs.h"
#include "GameLayer/PlayLayer/Flow/PlayAssets.h"
#include "GameLayer/PlayLayer/Flow/StartSequence.h"
#include "GameLayer/PlayLayer/Guide/Hints.h"
#include "GameLayer/PlayLayer/Guide/Tutorial.h"
#include "GameLayer/PlayLayer/Hud/BoosterBar.h"
#include "GameLayer/PlayLayer/Hud/GoalTracker.h"
#include "GameLayer/PlayLayer/Hud/ScoreBar.h"
#include "GameLayer/PlayLayer/Hud/TitleBar.h"
#include "GameLayer/PlayLayer/Hud/Wallet.h"
#include "GameLayer/PlayLayer/Input/PlayLayerDelegate.h"
#include "GameLayer/PlayLayer/Input/SelectionMarker.h"
#include "GameLayer/PlayLayer/Input/TouchGate.h"
#include "ZTKit/Views/ZTAdLayer.h"

namespace engine {
class Scene;
}
class BoardView;
class GameDataManager;
class LevelCfg;

// The meeting point of the scene's parts: most of them hold a reference to this layer and reach
// one another through its accessors. `PlayHost` is the narrower face by which shared code, such as
// dialogs, can refresh the counters or show the coins.
class PlayLayer final : public zentar::ZTAdLayer, public PlayHost {
public:
    /// For the player's `PlayingLevel`; null when there is no such level.
    static PlayLayer* create();
    static engine::Scene* scene();

    // The configuration must not be null, since the geometry is built from it in the initialiser
    // list. `create` checks this beforehand.
    explicit PlayLayer(std::shared_ptr<const LevelCfg> level);
    ~PlayLayer() override;

    const LevelCfg& getLevelCfg() const { return *m_level; }
    // A shared instance that the scene does not own; it is const because it touches no member.
    GameDataManager& rules() const;
    GameData& getGameData() override;

    // The board.
    const BoardGeometry& geometry() const { return m_geometry; }
    DotRegistry& dots() { return m_dots; }
    DotMotion& motion() { return m_motion; }
    DotClearing& clearing() { return m_clearing; }
    IceSprites& ice() { return m_ice; }
    BoardEffects& effects() { return m_effects; }
    Banners& banners() { return m_banners; }

    // What stands around it.
    TitleBar& hud() { return m_titleBar; }
    GoalTracker& goals() { return m_goals; }
    ScoreBar& scoreBar() { return m_scoreBar; }
    BoosterBar& boosters() { return m_boosters; }
    Wallet& wallet() { return m_wallet; }
    Tutorial& tutorial() { return m_tutorial; }
    LevelDialogs& dialogs() { return m_dialogs; }

    // Input.
    PlayLayerDelegate& controller() { return *m_pController; }
    TouchGate& touchGate() { return m_touchGate; }
    Hints& hints() { return m_hints; }
    /// A turn begins, and the player must wait for `restoreTouch`.
    void stopTouch();
    // Releases the turn's hold and restarts the hints. Touches come back only if neither the
    // booster bar nor a shuffle holds the gate.
    void restoreTouch();
    // Draws the mark only; the picked index is kept by the controller.
    void showSelect(int cell) { m_selection.show(cell); }
    /// Also makes the controller forget the pick.
    void removeSelect();
    // Plays the click, then leaves it to the controller whether to open the dialog or the editor.
    // The pause button, the area around it and the back key all come through here.
    void pauseGameItemAction();

    void refreshUI() override;
    void refreshCoinAndLives() override { m_wallet.refreshCoinAndLives(); }
    void showCoinInfo() override { m_wallet.showCoinInfo(); }
    void hideCoinInfo() override { m_wallet.hideCoinInfo(); }
    void showActivityTips(const std::vector<ActivityTaskType>& taskTypes) override;
    void showRestartBar() override { m_dialogs.showRestartBar(); }
    void shareGame() override;

    // The controller's answer is returned as it is, and tells the engine whether this layer keeps
    // the touch.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override { m_pController->touchMoved(*this, touch); }
    void onTouchEnded(const engine::Touch& touch) override { m_pController->touchEnded(*this, touch); }
    void onTouchCancelled(const engine::Touch& touch) override { m_pController->touchCancelled(*this, touch); }
    void onBackKey() override;

private:
    void initUI();
    void drawBoard();

    void onEnter() override;
    // The opening goal waits for the end of the entry, by which time the constructor has long
    // finished the board and the HUD.
    void onEntryFinished() override { m_start.showStartGoal(); }
    // Nothing here makes room for a banner.
    void willChangeToAdUI() override {}
    void willChangeToNormalUI() override {}

    // Members are built in the order of declaration and destroyed in reverse, so this one exists
    // before all the others and outlives them.
    PlayAssets m_assets;
    // Has to stay above `m_geometry`, which is built from `*m_level`.
    std::shared_ptr<const LevelCfg> m_level;
    BoardGeometry m_geometry;
    DotRegistry m_dots;
    // From here on, parts receive `*this` while the layer is still under construction. They may
    // store the reference, but must not use the layer yet; the real work waits for the
    // constructor's body, which calls their build and init methods.
    DotMotion m_motion{*this};
    DotClearing m_clearing{*this};
    IceSprites m_ice{*this};
    BoardEffects m_effects{*this};
    Banners m_banners{*this};
    TitleBar m_titleBar{*this};
    GoalTracker m_goals{*this};
    ScoreBar m_scoreBar{*this};
    BoosterBar m_boosters{*this};
    // Takes no reference to the scene: it is handed the layer once, in `buildOn`.
    Wallet m_wallet;
    Tutorial m_tutorial{*this};
    Hints m_hints{*this};
    StartSequence m_start{*this};
    LevelDialogs m_dialogs{*this};
    SelectionMarker m_selection{*this};
    // Keeps plain pointers to this layer and to the menus registered with it, and owns none of
    // them.
    TouchGate m_touchGate;
    // Held by its base class, whose methods do nothing, so another way of answering the player can
    // stand in without a change to the scene.
    std::unique_ptr<PlayLayerDelegate> m_pController;
    // Owned here, while the rules are given only a plain pointer. Being last, it is built after
    // the parts it shows things through and destroyed before them.
    std::unique_ptr<BoardView> m_view;
};
