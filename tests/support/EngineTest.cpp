/*
 * Runs the engine by hand for a test: game time passes only when the Director is stepped, and
 * touches go straight into the shared Input. Starting sets the clock, seed, folders and language
 * before the first scene, so that whatever the scene reads is already fixed. The log is gathered
 * from construction on and outlives a restart, so its counts cover the whole test.
 */
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/services/FileSystem.h"
#include "engine/services/SystemLanguage.h"
#include "engine/time/Clock.h"

using namespace engine;

EngineTest::EngineTest() : m_listener([this](LogLevel, std::string_view line) { m_log.emplace_back(line); }) {
    start();
}

EngineTest::~EngineTest() {
    // The folder and log are members and still exist here, so what the engine writes or logs while
    // closing has somewhere to go.
    shutDown();
}

void EngineTest::start() {
    shared<Clock>().setTime(kStartTime);
    shared<Clock>().setRandomSeed(1);
    shared<FileSystem>().setAssetRoot(m_folder.path() + "assets");
    shared<FileSystem>().setWritablePath(m_folder.path() + "data");
    setSystemLanguage(SystemLanguage::English);
    shared<Director>().replaceScene(Scene::create());
    shared<Director>().step(0);
}

void EngineTest::restart() {
    // Read first, because start() sets the clock back to kStartTime. The random seed does begin
    // again at 1.
    const double now = shared<Clock>().now();
    shutDown();
    start();
    shared<Clock>().setTime(now);
}

Scene* EngineTest::scene() {
    return shared<Director>().getRunningScene();
}

void EngineTest::pass(float seconds) {
    // Rounded to whole frames and at least one: 0.2 seconds is 12 steps, and 0 is still one.
    for (long frames = std::max(1L, std::lround(seconds / kFrame)); frames > 0; --frames)
        shared<Director>().step(kFrame);
}

void EngineTest::tap(Point where) {
    shared<Input>().touchBegan(where);
    shared<Input>().touchEnded(where);
}

void EngineTest::drag(Point from, Point to, float seconds) {
    const float frames = std::max(1.f, std::round(seconds / kFrame));
    shared<Input>().touchBegan(from);
    for (int frame = 1; frame <= static_cast<int>(frames); ++frame) {
        pass(kFrame);
        // Over 12 frames the finger moves a twelfth of the way each time, and the last move lands
        // on the end point before the lift.
        shared<Input>().touchMoved(lerp(from, to, static_cast<float>(frame) / frames));
    }
    shared<Input>().touchEnded(to);
}

void EngineTest::pressBackKey() {
    shared<Input>().backKeyPressed();
}

std::string EngineTest::writeAsset(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path path = m_folder.path() + "assets/" + name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

int EngineTest::logged(std::string_view text) const {
    // A line that holds the text twice counts once.
    return static_cast<int>(std::count_if(m_log.begin(), m_log.end(),
                                          [text](const std::string& line) { return line.find(text) != line.npos; }));
}

std::vector<std::string> EngineTest::loggedAfter(std::string_view text) const {
    std::vector<std::string> rests;
    for (const std::string& line : m_log)
        if (const std::size_t at = line.find(text); at != line.npos) rests.push_back(line.substr(at + text.size()));
    return rests;
}
