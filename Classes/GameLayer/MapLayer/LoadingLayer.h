/// The short scene on the way to the map, with a tip to read; a new player goes from it straight into level 1.
#pragma once

#include <vector>

#include "ZTKit/Views/ZTAdLayer.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"

class LoadingLayer final : public zentar::ZTAdLayer {
public:
    LoadingLayer();
    ~LoadingLayer() override { unLoad(); }
    static LoadingLayer* create() { return engine::make<LoadingLayer>(); }
    static engine::Scene* scene() { return engine::Scene::create(create()); }

    /// Whether the player comes from the title's play button.
    bool getIfHome() const { return m_ifHome; }
    void setIfHome(bool ifHome) { m_ifHome = ifHome; }

private:
    void load() { m_sheets.add("MainLayer/MainLayerUI.plist"); }
    void createView();
    /// Lets go of what it loaded; by now the next scene holds what it needs.
    void unLoad();
    void onEntryFinished() override;
    void willChangeToAdUI() override {}
    void willChangeToNormalUI() override {}

    void prepareFirstLevel();
    void prepareMap();
    static void enterPlayLayer();
    void enterMapLayer() const;

    // What is loaded for the next scene is held here until that scene holds it too.
    engine::SheetLease m_sheets;
    std::vector<engine::RefPtr<engine::Texture>> m_mapTextures;
    bool m_ifHome = false;
};
