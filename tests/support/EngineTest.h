/// A fixture with a fresh headless engine: a running scene, a set clock and seed, and folders of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/services/TemporaryFolder.h"

namespace engine {

inline void PrintTo(Point point, std::ostream* out) {
    *out << toString(point);
}
inline void PrintTo(Size size, std::ostream* out) {
    *out << toString(size);
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << toString(rect);
}

}  // namespace engine

class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;
    /// Monday 15 June 2026, 12:00 UTC.
    static constexpr double kStartTime = 1781524800;

    EngineTest();
    ~EngineTest() override;

    /// Ends the run and begins another on the same folders, as closing and reopening the game would.
    void restart();

    static engine::Scene* scene();
    /// Steps frame by frame. Each step drains the autorelease pool, so keep what you need in a RefPtr or the scene.
    static void pass(float seconds);
    static void tap(engine::Point where);
    /// Puts the finger down, moves it evenly over the time, and lifts it.
    static void drag(engine::Point from, engine::Point to, float seconds = 0.2f);
    static void pressBackKey();

    /// Writes a file under the asset root and returns its path.
    std::string writeAsset(const std::string& name, std::string_view bytes) const;
    /// How many lines of the log have held the text.
    int logged(std::string_view text) const;
    /// What follows the text in each line that has held it, in order.
    std::vector<std::string> loggedAfter(std::string_view text) const;

private:
    void start();

    engine::TemporaryFolder m_folder;
    std::vector<std::string> m_log;
    engine::LogListener m_listener;
};
