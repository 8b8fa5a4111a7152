/// Runs the game in a window: turns the desktop's events into the engine's, and paces the frames.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "desktop/JavaLayer.h"
#include "engine/graphics/GlWindow.h"
#include "jni/GameLibrary.h"

class DrawnMessageBox;
union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

class DesktopHost {
public:
    /// The largest window of that shape, up to 1280 high, that leaves some of the display free.
    static engine::Size fittingWindow(engine::Size shape);

    DesktopHost(std::unique_ptr<engine::GlWindow> window, std::string servicesFile, GameApp::Switches switches);
    ~DesktopHost();

    /// Until the game ends, or the window is closed, or the process is told to stop.
    void run();

    /// Shows the box in a window of its own while there is no game, until it is answered, closed or told to stop.
    static void tell(const MessageBox& box);

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    static void handle(const SDL_KeyboardEvent& event);
    void frame(float dt);

    /// The game stands still, and hears nothing of what is given to the box, until a button is pressed; gives its
    /// index. A request to quit ends the game at once, and counts as the last.
    int ask(const MessageBox& box);
    /// Draws the box over what the director shows until a button is pressed or the director ends. `hear` is given
    /// the requests to quit and the window's events.
    static int askIn(engine::GlWindow& window, const MessageBox& box,
                     const std::function<void(const SDL_Event&)>& hear);
    /// The button that the event presses, if any.
    static std::optional<int> answerIn(const engine::GlWindow& window, const SDL_Event& event,
                                       const DrawnMessageBox& view, int lastButton);

    std::unique_ptr<engine::GlWindow> m_window;
    JavaLayer m_java;
    GameLibrary m_game;
};
