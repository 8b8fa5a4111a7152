/// Runs the game in a window: turns the desktop's events into the engine's, and paces the frames.
#pragma once

#include <memory>

#include "desktop/JavaLayer.h"
#include "engine/graphics/GlWindow.h"
#include "jni/GameLibrary.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

class DesktopHost {
public:
    /// The largest window of that shape, up to 1280 high, that leaves some of the display free.
    static engine::Size fittingWindow(engine::Size shape);

    DesktopHost(std::unique_ptr<engine::GlWindow> window, JavaLayer::Options services, GameApp::Switches switches);
    ~DesktopHost();

    /// Until the game ends, or the window is closed, or the process is told to stop.
    void run();

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    static void handle(const SDL_KeyboardEvent& event);
    engine::Point pointAt(int x, int y) const;
    void frame(float dt);

    std::unique_ptr<engine::GlWindow> m_window;
    JavaLayer m_java;
    GameLibrary m_game;
};
