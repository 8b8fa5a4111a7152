/// The scene between levels: a scrolling map of them all, under the coins, the lives and the feature buttons.
#pragma once

#include "GameLayer/Common/Guide/GuideNewLayer.h"
#include "GameLayer/Common/MapHost.h"
#include "GameLayer/MapLayer/Hud/FeatureButtons.h"
#include "GameLayer/MapLayer/Hud/MapHud.h"
#include "GameLayer/MapLayer/Levels/LevelRoad.h"
#include "GameLayer/MapLayer/MapEntry.h"
#include "GameLayer/MapLayer/Scenery/MapDecorations.h"
#include "ZTKit/Views/ZTAdLayer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"

class ZTLazyScrollLayer;

class MapLayer final : public zentar::ZTAdLayer, public GuideNewLayerDelegate, public MapHost {
public:
    /// From the title the map opens on the highest level; otherwise on the one just played, or just unlocked.
    explicit MapLayer(bool fromHome);
    ~MapLayer() override { unLoad(); }
    static MapLayer* create(bool fromHome) { return engine::make<MapLayer>(fromHome); }
    static engine::Scene* scene(bool fromHome) { return engine::Scene::create(create(fromHome)); }

    void refreshCoinAndLiveInfo() override { m_hud.refreshCoinAndLiveInfo(); }
    void refreshVideoButton() override { m_features.refreshVideoButton(); }
    void refreshActivityButton() override { m_features.refreshActivityButton(); }
    void refreshChallengeNum() override { m_features.refreshChallengeNum(); }
    void observeVideoCache() override { m_features.observeVideoCache(); }
    void showActivityTips(const std::vector<ActivityTaskType>& taskTypes) override;
    void runCoinsAction() override;
    void showHeadMoveAni() override { m_entry.showHeadMoveAni(); }
    void challengeAlertGuideEnd() override { m_entry.challengeAlertGuideEnd(); }

    void touched(GuideNewLayer* /*guide*/) override { m_entry.endGuide(); }

    void onBackKey() override;

private:
    void onEnter() override;
    void onEntryFinished() override;
    void onExit() override;
    void willChangeToAdUI() override;
    void willChangeToNormalUI() override { m_hud.raiseBottomButtons(0); }

    /// The map's sheets, held for as long as it lives.
    static engine::SheetLease load();
    ZTLazyScrollLayer* createBack();
    /// Lets go of the map's sheets; its pages and decorations go with the nodes that show them.
    void unLoad() { m_sheets.clear(); }
    /// The decorations have come in: the map is the player's to scroll.
    void movingEnd();
    void followScroll();
    /// The height of the map at the window's bottom edge.
    float scrollY() const;

    // In the order in which they are built.
    bool m_bFromHome;
    engine::SheetLease m_sheets;
    engine::Menu* m_pMenu;
    ZTLazyScrollLayer* m_pScrollLayer;
    MapHud m_hud;
    FeatureButtons m_features;
    MapDecorations m_decorations;
    LevelRoad m_road;
    MapEntry m_entry;
};
