/// The title scene: play, more games and rate; the back key leaves the game.
#pragma once

#include <vector>

#include "ZTKit/Views/ZTAdLayer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/SpriteFrameCache.h"

struct ScenePlace;

class MainLayer final : public zentar::ZTAdLayer {
public:
    MainLayer();
    ~MainLayer() override { unLoad(); }
    static MainLayer* create() { return engine::make<MainLayer>(); }
    static engine::Scene* scene() { return engine::Scene::create(create()); }

    void onBackKey() override;

private:
    void load() { m_sheet.add("MainLayer/MainLayerUI.plist"); }
    void createView();
    /// Lets go of the title's sheet; the loading scene may hold it on.
    void unLoad() { m_sheet.clear(); }
    void addFadingIn(engine::Node* parent, engine::Node* element, const ScenePlace& place);
    void addButton(std::string_view picture, const ScenePlace& place, engine::MenuItem::Callback action);

    void onEntryFinished() override;
    void willChangeToAdUI() override {}
    void willChangeToNormalUI() override {}

    static void startItemAction();

    engine::SheetLease m_sheet;
    engine::Menu* m_menu = nullptr;
    std::vector<engine::Node*> m_fadingIn;
};
