/*
 * Runs the game one fixed frame at a time, with clock, random seed and folders set from the
 * options before each launch. Launching ends the game that was running, makes the Java layer and
 * then the game, and only then lets the caller change the player. Time passes through `step`,
 * which the waits and the touches call, so input is seen by the frames that follow it. Looking
 * walks the running scene's visible nodes from back to front, and the last match is taken as the
 * topmost. Ending a game keeps its clock time for the next launch.
 */
#include "tools/driver/GameDriver.h"

#include <algorithm>
#include <stdexcept>

#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "desktop/LaunchOptions.h"
#include "engine/input/Input.h"
#include "engine/input/TextInput.h"
#include "engine/services/FileSystem.h"
#include "engine/services/HttpClient.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Label.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace {

// Rounds to the nearest frame and gives at least one: 0.1 s is 6 frames, and 0 s is still 1.
int framesIn(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / GameDriver::kFrameSeconds)));
}

// A hidden node hides its whole subtree. Parents come before their children, an order on which the
// topmost searches rely when they keep the last match.
void walk(Node& node, const std::function<void(Node&)>& visit) {
    if (!node.isVisible()) return;
    visit(node);
    for (Node* child : node.getChildren()) walk(*child, visit);
}

// Levels 1 to `level` - 1 become passed; at level 1 the loop does nothing.
void advanceTo(GameUser& user, int level) {
    for (int passed = 1; passed < level; ++passed) {
        LevelInfo& info = user.getLevelInfos()[passed] = LevelInfo(passed);
        info.setStat(kLevelPassed);
        info.setPlaytimes(1);
        // Stars vary but stay within 1 to 3, as the index into the star scores below needs: level
        // 1 gets 2, level 2 gets 1, level 3 gets 3.
        info.setStar(3 - passed % 3);
        const LevelCfg* cfg = GameConfig::sharedInstance().getLevelCfg(passed);
        info.setHighscore(cfg ? cfg->getStars()[info.getStar() - 1].score + 1 : 0);
        user.getGuideMarkerDic()[passed] = 1;
        user.getOutGuideMarkerDic()[passed] = true;
    }
    // The level itself gets a blank record, so it is reached but not passed.
    user.getLevelInfos()[level] = LevelInfo(level);
    user.setCurrentLevel(level);
    user.setCurrentHeadLevel(level);
    user.setPlayingLevel(level);
    user.setFirstStartGameMarker(false);
    user.setGiftCoinSended(true);
    user.setChallengeItemGuideed(true);
    // Challenges that start at or before this level count as already shown.
    for (const auto& [id, challenge] : GameConfig::sharedInstance().getChallengeCfgs())
        if (challenge.getStartLevel() <= level) user.getChallengePopedDic()[id] = 1;
}

}  // namespace

GameDriver::GameDriver() : GameDriver(Options{}) {}

// The listener is declared after both logs, so they exist before its first line and outlive it. A
// warning goes into both.
GameDriver::GameDriver(Options options)
    : m_options(std::move(options)), m_listener([this](LogLevel level, std::string_view line) {
          m_log.emplace_back(line);
          if (level == LogLevel::Warning) m_warnings.emplace_back(line);
      }) {
    if (m_options.assetFolder.empty()) m_options.assetFolder = findAssetFolder();
    if (m_options.dataFolder.empty()) m_options.dataFolder = m_ownFolder.path();
}

GameDriver::~GameDriver() {
    kill();
}

// `kill` comes first because it stores the old game's time in `startTime`, which the clock is then
// set from.
void GameDriver::launch(const std::function<void(GameUser&)>& prepare) {
    kill();
    shared<Clock>().setTime(m_options.startTime);
    // Each launch takes the next seed: with the default, the first uses 1 and the second 2.
    shared<Clock>().setRandomSeed(m_options.seed++);
    shared<FileSystem>().setAssetRoot(m_options.assetFolder);
    shared<FileSystem>().setWritablePath(m_options.dataFolder);
    setSystemLanguage(m_options.language);
    if (m_options.java) m_java.emplace(JavaLayer::Options{.servicesFile = m_options.servicesFile});

    // A window at least three quarters as wide as it is high counts as a tablet: 768 by 1024 does
    // (3072 >= 3072), 768 by 1280 does not (3072 < 3840).
    const bool tablet = m_options.developer || m_options.size.width * 4 >= m_options.size.height * 3;
    m_game.emplace(GameApp::Switches{m_options.developer, m_options.developer, tablet});
    m_game->surfaceCreated(m_options.size);
    if (prepare) prepare(gameUser());
}

// The caller's `prepare` runs last, so it can override whatever the advance has set.
void GameDriver::launchAtLevel(int level, const std::function<void(GameUser&)>& prepare) {
    launch([&](GameUser& user) {
        advanceTo(user, level);
        if (prepare) prepare(user);
    });
}

// With no scene running yet, frames pass until the splash asks for its own change of scene, which
// is then replaced. The new scene is made only after that.
void GameDriver::skipTo(const std::function<Scene*()>& scene) {
    auto& director = shared<Director>();
    if (!director.getRunningScene()) {
        step();
        passUntil([&director] { return director.isChangingScene(); });
    }
    director.replaceScene(scene());
    step();
}

void GameDriver::quit() {
    if (m_game) m_game->pause();
    kill();
}

// The clock is read only if a game was running; before the first launch the options' start time
// must stand.
void GameDriver::kill() {
    if (m_game) m_options.startTime = shared<Clock>().now();
    shutDown();
    m_game.reset();
    m_java.reset();
}

// No `prepare` is given, so the player comes from the saves alone.
void GameDriver::relaunch() {
    quit();
    launch();
}

// Waiting for requests before the frame keeps the network's speed from deciding which frame sees
// an answer. No client is created just to be waited for.
void GameDriver::step() {
    ++m_frames;
    if (m_java) m_java->pump();
    if (const auto* http = sharedIfCreated<HttpClient>()) http->waitUntilIdle();
    shared<Director>().step(kFrameSeconds);
}

void GameDriver::pass(float seconds) {
    for (int frames = framesIn(seconds); frames > 0; --frames) step();
}

// The condition is tested before each frame, so none passes if it already holds. It is asked once
// more at the end, and should therefore have no side effects.
bool GameDriver::passUntil(const Condition& condition, float mostSeconds) {
    for (int frames = framesIn(mostSeconds); frames > 0 && !condition(); --frames) step();
    return condition();
}

void GameDriver::jumpClock(double seconds) {
    shared<Clock>().advance(seconds);
}

// The frame between the two events lets the game see the finger down before it lifts.
void GameDriver::tap(Point where) {
    shared<Input>().touchBegan(where);
    step();
    shared<Input>().touchEnded(where);
    step();
}

bool GameDriver::tapPicture(std::string_view name) {
    const Node* picture = findPicture(name);
    if (picture) tap(*picture);
    return picture != nullptr;
}

// The last move lands exactly on `to`. At 0.1 s there are six moves, each after a frame, and one
// more frame after the release.
void GameDriver::drag(Point from, Point to, float seconds) {
    shared<Input>().touchBegan(from);
    for (int frame = 1, frames = framesIn(seconds); frame <= frames; ++frame) {
        step();
        shared<Input>().touchMoved(lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    shared<Input>().touchEnded(to);
    step();
}

void GameDriver::pressBackKey() {
    shared<Input>().backKeyPressed();
    step();
}

void GameDriver::type(std::string_view text) {
    shared<TextInput>().insertText(text);
    step();
}

void GameDriver::pressReturn() {
    shared<TextInput>().endEditing();
    step();
}

void GameDriver::cancelTyping() {
    shared<TextInput>().cancelEditing();
    step();
}

void GameDriver::forEachVisible(const std::function<void(Node&)>& visit) {
    if (Scene* scene = shared<Director>().getRunningScene()) walk(*scene, visit);
}

Node* GameDriver::findPicture(std::string_view name) const {
    Node* topmost = nullptr;
    for (Sprite* sprite : findAll<Sprite>())
        if (sprite->getPictureName() == name && Rect{{}, winSize()}.contains(sprite->worldBoundingBox().centre()))
            topmost = sprite;
    return topmost;
}

Node* GameDriver::findText(std::string_view text) const {
    Node* topmost = nullptr;
    for (Label* label : findAll<Label>())
        if (label->getString() == text) topmost = label;
    return topmost;
}

void GameDriver::draw() {
    // The window is kept through later launches; a failed opening leaves it null and throws.
    if (!m_window) m_window = GlWindow::openOffscreen(m_options.size);
    if (!m_window) throw std::runtime_error("cannot draw off the screen: " + GlWindow::lastError());
    shared<Director>().draw();
}

Image GameDriver::takePicture() {
    draw();
    return shared<Renderer>().readFrame();
}

// Counts lines that contain the text, not occurrences within a line.
int GameDriver::logged(std::string_view text) const {
    return static_cast<int>(std::count_if(m_log.begin(), m_log.end(),
                                          [text](const std::string& line) { return line.find(text) != line.npos; }));
}

void GameDriver::clearLog() {
    m_log.clear();
    m_warnings.clear();
}
