/// The native library's entry: what a host calls to start the game, and to put it away and bring it back.
#pragma once

#include "GameApp.h"
#include "engine/core/Geometry.h"

class GameLibrary {
public:
    explicit GameLibrary(GameApp::Switches switches) : m_app(switches) {}

    /// The first surface launches the game. A later one only has textures and programs made again.
    void surfaceCreated(engine::Size pixels);
    /// The two alternate; a repeat of either does nothing.
    void pause();
    void resume();

private:
    GameApp m_app;
    bool m_launched = false;
    bool m_paused = false;
};
