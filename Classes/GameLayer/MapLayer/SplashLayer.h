/// The first scene of every launch: one picture, behind which the game loads its data and starts its services.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

class SplashLayer final : public engine::Layer {
public:
    SplashLayer();
    static SplashLayer* create() { return engine::make<SplashLayer>(); }
    static engine::Scene* scene() { return engine::Scene::create(create()); }

    static std::string_view getSplashTextureFile() { return "Android/Splash.jpg"; }

private:
    void onEntryFinished() override;
    static void loadAndEnterGame();
};
