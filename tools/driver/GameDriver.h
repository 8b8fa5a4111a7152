/// Plays the real game without a window: launches it, touches it, lets time pass, and looks at what came of it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/JavaLayer.h"
#include "engine/core/Log.h"
#include "engine/graphics/GlWindow.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "engine/services/SystemLanguage.h"
#include "engine/services/TemporaryFolder.h"
#include "jni/GameLibrary.h"

class GameUser;

/// There is one game to a process, so there is one driver at a time. The same options and input give the same run.
class GameDriver {
public:
    static constexpr float kFrameSeconds = 1.f / 60;
    /// Monday 15 June 2026, 12:00 UTC.
    static constexpr double kDefaultStartTime = 1781524800;

    struct Options {
        engine::Size size{768, 1280};
        engine::SystemLanguage language = engine::SystemLanguage::English;
        std::uint32_t seed = 1;
        double startTime = kDefaultStartTime;
        /// Without the Java layer every service gives its default.
        bool java = true;
        std::string servicesFile;
        bool developer = false;
        /// Empty for the built assets, and for a folder of the driver's own.
        std::string assetFolder;
        std::string dataFolder;
    };
    using Condition = std::function<bool()>;

    GameDriver();
    explicit GameDriver(Options options);
    ~GameDriver();

    // Life. The clock runs on through a quit, and the saves stay.
    /// Starts the game, which has not yet taken a step. `prepare` may change the player, as a save would have.
    void launch(const std::function<void(GameUser&)>& prepare = {});
    /// Launches as a player who has passed every level before that one, and had every gift and lesson on the way.
    void launchAtLevel(int level, const std::function<void(GameUser&)>& prepare = {});
    /// Lets the splash do its start-up work, then goes to that scene in place of the title.
    void skipTo(const std::function<engine::Scene*()>& scene);
    /// As closing the window does.
    void quit();
    /// As a crash does: nothing more is saved.
    void kill();
    void relaunch();
    void sendToBackground() { m_game->pause(); }
    void bringToForeground() { m_game->resume(); }
    JavaLayer& java() { return *m_java; }
    const std::string& dataFolder() const { return m_options.dataFolder; }

    // Time.
    void step();
    void pass(float seconds);
    /// Returns whether the condition came true in time.
    bool passUntil(const Condition& condition, float mostSeconds = 30);
    /// Until a T is on screen and no scene is changing; null when that does not come about.
    template <class T>
    T* waitFor(float mostSeconds = 30) {
        const auto arrived = [this] { return !engine::shared<engine::Director>().isChangingScene() && find<T>(); };
        return passUntil(arrived, mostSeconds) ? find<T>() : nullptr;
    }
    /// Of all the frames so far, through every launch.
    double secondsPlayed() const { return static_cast<double>(m_frames) * kFrameSeconds; }
    /// Moves the clock, as sleep or a change of the date does; no frame passes.
    static void jumpClock(double seconds);

    // Input, in points of the window. Each takes a few frames.
    void tap(engine::Point where);
    void tap(const engine::Node& node) { tap(node.worldBoundingBox().centre()); }
    /// Taps the topmost sprite of that name; false when none is on screen.
    bool tapPicture(std::string_view name);
    void drag(engine::Point from, engine::Point to, float seconds = 0.1f);
    void pressBackKey();
    void type(std::string_view text);
    void pressReturn();
    /// As Escape does on the desktop while a box is being typed into.
    void cancelTyping();

    // Looking. Only what is visible in the running scene is found, from the back to the front.
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        forEachVisible([&found](engine::Node& node) {
            if (auto* typed = dynamic_cast<T*>(&node)) found.push_back(typed);
        });
        return found;
    }
    /// The topmost.
    template <class T>
    T* find() const {
        const auto found = findAll<T>();
        return found.empty() ? nullptr : found.back();
    }
    /// The topmost sprite with that frame or file name whose centre is inside the window.
    engine::Node* findPicture(std::string_view name) const;
    /// The topmost system-font label with exactly that text.
    engine::Node* findText(std::string_view text) const;
    /// Into a window off the screen, which is opened the first time.
    void draw();
    engine::Image takePicture();

    /// Every line since the driver was made, the analytics events included; and those that were warnings.
    const std::vector<std::string>& log() const { return m_log; }
    const std::vector<std::string>& warnings() const { return m_warnings; }
    int logged(std::string_view text) const;
    void clearLog();

private:
    static void forEachVisible(const std::function<void(engine::Node&)>& visit);

    engine::TemporaryFolder m_ownFolder;
    Options m_options;
    long m_frames = 0;
    std::vector<std::string> m_log;
    std::vector<std::string> m_warnings;
    engine::LogListener m_listener;
    std::unique_ptr<engine::GlWindow> m_window;  // Opened for the first picture.
    std::optional<JavaLayer> m_java;
    std::optional<GameLibrary> m_game;
};
