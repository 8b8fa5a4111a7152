/// The application: fits the screen, wires the floors together, runs the first scene, and saves when put away.
#pragma once

#include "ZTKit/ZTKitDelegate.h"
#include "engine/scene/Application.h"

class GameApp final : public engine::Application, private zentar::ZTKitDelegate {
public:
    struct Switches {
        /// Either opens the developer start screen in place of the splash.
        bool resolutionTest = false;
        bool languageTest = false;
        /// Also supports the 768x1024 design, for which the level editor is laid out.
        bool tabletDesign = false;
    };

    explicit GameApp(Switches switches) : m_switches(switches) {}

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;

    /// Hands the engine the design size, content scale and asset folders of the chosen resolution.
    static void fitResolution();

private:
    bool didRemoveAds() const override;
    void creditCoins(int coins) override;

    static void wireScenes();
    static void scheduleLocalNotifications();

    Switches m_switches;
};
