/// The developer's start screen: a language, a resolution and the level editor's mode, then on into the game.
#pragma once

#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

class TextItem;

class TestLayer final : public engine::Layer {
public:
    /// Tells the engine of the resolution that was chosen.
    using FitResolution = std::function<void()>;

    /// The splash scene when the switches leave nothing to choose.
    static engine::Scene* scene(bool languageTest, bool resolutionTest, FitResolution fitResolution);
    TestLayer(bool languageTest, bool resolutionTest, FitResolution fitResolution);

private:
    void createLayerForTest();
    void switchLanguage(engine::MenuItemToggle* toggle);
    /// The choice counts only once the game is entered.
    void switchResolution() {}
    void switchEditMode(TextItem* item);
    void enterSplash();

    bool languageTest;
    bool resolutionTest;
    FitResolution m_fitResolution;
    engine::MenuItemToggle* m_resolutionSwitch = nullptr;
};
