/*
 * Plays the game at random through a GameDriver, one deed for each call of act. On a board without
 * a dialog it mostly makes moves; elsewhere it draws a habit by weight. The chances come from one
 * generator, so a draw that is added, dropped or moved changes what a seed plays from there on. An
 * input goes into the journal before it is carried out, so that a crash leaves its cause as the
 * last line; a tutorial step is noted once it has been taken.
 */
#include "tools/monkey/Monkey.h"

#include "GameLayer/Alert/AlertBase.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/GameUser.h"
#include "engine/core/Text.h"
#include "tools/monkey/Journal.h"

using namespace engine;

namespace {

constexpr Size kScreens[] = {{768, 1280}, {480, 800}, {480, 854}, {768, 1366}, {768, 1024}};
constexpr std::string_view kLanguages[] = {"en", "en", "zh", "zh-TW"};
/// The boosters are unlocked, and most of the tutorials shown, within so many levels.
constexpr int kLevelsWithLessons = 27;
constexpr double kHour = 3600;
constexpr double kClockJumps[] = {60, kHour / 2, kHour, 13 * kHour, 25 * kHour, 72 * kHour, -kHour, -30 * kHour};

constexpr std::string_view kServices[] = {"store",  "prices",       "video",      "share",       "invite",
                                          "banner", "interstitial", "time.first", "time.second", "featured"};
constexpr std::string_view kOutcomes[] = {"success", "success", "failure", "unavailable"};
constexpr std::string_view kNumbers[] = {"delay", "online.InterstitialAd", "online.VideoAdEnable",
                                         "online.ActivityOpen", "online.ZTIAPDiscount"};

bool isInDialog(const Node& node) {
    return dynamic_cast<const AlertBase*>(&node) || (node.getParent() && isInDialog(*node.getParent()));
}

}  // namespace

// Works from the seed alone, as the driver has to exist before the monkey does. Five sizes and
// four languages share no factor, so twenty seeds in a row meet each pair once. Seed 7 gives 480
// by 854, zh-TW and a start seven hours after the default.
GameDriver::Options Monkey::deviceFor(std::uint32_t seed) {
    return {.size = kScreens[seed % std::size(kScreens)],
            .language = languageFromTag(kLanguages[seed % std::size(kLanguages)]),
            .seed = seed,
            .startTime = GameDriver::kDefaultStartTime + seed % 24 * kHour};
}

void Monkey::launch() {
    // Level 0 stands for a new install, one launch in six. Otherwise half of the launches draw
    // from the levels with lessons and half from all levels; adding 1 makes both ranges begin at
    // level 1.
    const int level = oneIn(6) ? 0 : 1 + below(oneIn(2) ? kLevelsWithLessons : kLastLevel);
    m_journal.noteInput(level == 0 ? "install" : format("launch at level %d", level));
    level == 0 ? m_game.launch() : m_game.launchAtLevel(level, [this](GameUser& user) { makeUpPlayer(user); });
    m_game.step();
}

void Monkey::makeUpPlayer(GameUser& user) {
    user.setTotalCoins(oneIn(2) ? below(150) : below(5000));
    user.setTotalLives(below(8));
    user.setDailyRewardStep(below(kDailyBonusDays));
    // deviceFor starts the clock 0 to 23 hours after the default, so the last reward lies 24 to 47
    // hours back.
    user.setLastDailyRewardTime(GameDriver::kDefaultStartTime - 24 * kHour);
    user.setChallengeItemGuideed(!oneIn(4));
    if (user.getCurrentLevel() > 1 && oneIn(2)) user.setCurrentHeadLevel(user.getCurrentHeadLevel() - 1);
    for (int id = 1; id <= kBoosterCount; ++id) user.addItemCount(id, -below(4));

    if (oneIn(2)) return;
    user.refreshTodayActivityTasks();
    for (int type = ActivityTaskTypeWinLevels; type <= ActivityTaskTypePlayLevels; ++type)
        user.setActivityTargetCounts(static_cast<ActivityTaskType>(type), below(1000));
    user.refreshTodayActivityTasks();
    for (auto& [id, mission] : user.getActivityTaskInfos())
        if (!oneIn(4)) mission.claim();
}

void Monkey::act() {
    struct Habit {
        void (Monkey::*deed)();
        int weight;
    };
    static constexpr Habit kHabits[] = {
        {&Monkey::pressButton, 800},   {&Monkey::wait, 800},        {&Monkey::tapAnywhere, 200},
        {&Monkey::dragAnywhere, 100},  {&Monkey::pressBackKey, 60}, {&Monkey::changeService, 15},
        {&Monkey::leaveAndReturn, 10}, {&Monkey::jumpClock, 6},     {&Monkey::draw, 2},
        {&Monkey::restart, 1},
    };

    if (shared<Director>().hasEnded()) return restart();
    // Left to chance alone it would give up every level long before its end.
    if (m_game.find<PlayLayer>() && !m_game.find<AlertBase>() && !oneIn(12)) return playOnBoard();

    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    // The weights add up to 1994, so the lot runs from 0 to 1993, and the habit that takes it
    // below zero is chosen. A lot of 1650 falls to 850, then to 50, then to -150, which is
    // tapAnywhere.
    int lot = below(total);
    for (const Habit& habit : kHabits)
        if ((lot -= habit.weight) < 0) return (this->*habit.deed)();
}

Point Monkey::anywhere() {
    // Braces evaluate from left to right, so x is drawn before y with any compiler; the arguments
    // of a plain call have no such order.
    return {below(static_cast<int>(winSize().width)), below(static_cast<int>(winSize().height))};
}

void Monkey::playOnBoard() {
    const bool mayMove = m_level.scene().touchGate().isOpen();
    // One time in five it goes on against a closed gate, so input also arrives in the middle of a
    // turn.
    if (!mayMove && !oneIn(5)) return wait();
    if (oneIn(8)) return tap(m_level.scene().geometry().getLocation(below(kCellCount)));

    if (oneIn(2) && m_level.followTutorial()) return m_journal.noteInput("follow the tutorial");

    const int cell = below(kCellCount);
    const BoardMove anySwap{cell, oneIn(2) ? cellRightOf(cell) : cellBelow(cell)};
    // Three times in four it looks for a real move, and falls back on the blind swap when there is
    // none.
    swap(oneIn(4) ? anySwap : m_level.findMove().value_or(anySwap));
}

void Monkey::swap(BoardMove move) {
    m_journal.noteInput(format("swap %d %d", move.from, move.to));
    m_level.swap(move);
}

void Monkey::pressButton() {
    std::vector<Point> buttons;
    // While a dialog is open, buttons outside of dialogs are left out, as they lie behind it.
    const Node* dialog = m_game.find<AlertBase>();
    for (const MenuItem* item : m_game.findAll<MenuItem>()) {
        const Point centre = item->worldBoundingBox().centre();
        if (item->isEnabled() && Rect{{}, winSize()}.contains(centre) && (!dialog || isInDialog(*item)))
            buttons.push_back(centre);
    }
    tap(buttons.empty() ? anywhere() : anyOf(buttons));
}

void Monkey::tap(Point where) {
    m_journal.noteInput("tap " + toString(where));
    m_game.tap(where);
}

void Monkey::dragAnywhere() {
    const Point from = anywhere();
    const Point to = anywhere();
    m_journal.noteInput("drag " + toString(from) + " " + toString(to));
    m_game.drag(from, to, 0.02f * static_cast<float>(1 + below(20)));
}

void Monkey::pressBackKey() {
    m_journal.noteInput("back key");
    m_game.pressBackKey();
}

void Monkey::wait() {
    const int frames = 1 + below(oneIn(10) ? 180 : 40);
    m_journal.noteInput(format("wait %d frames", frames));
    m_game.pass(static_cast<float>(frames) * GameDriver::kFrameSeconds);
}

void Monkey::leaveAndReturn() {
    m_journal.noteInput("background");
    m_game.sendToBackground();
    // The clock may jump while the game is in the background, like a player who comes back hours
    // later.
    if (oneIn(2)) jumpClock();
    m_game.bringToForeground();
    m_game.step();
}

void Monkey::jumpClock() {
    const double seconds = anyOf(kClockJumps);
    m_journal.noteInput(format("clock %+.0f s", seconds));
    GameDriver::jumpClock(seconds);
    m_game.step();
}

void Monkey::changeService() {
    const bool isNumber = oneIn(3);
    // One flag picks both the key and the value, so a number key gets 0, 1 or 2 and a service gets
    // an outcome.
    const std::string key(isNumber ? anyOf(kNumbers) : anyOf(kServices));
    const std::string value = isNumber ? std::to_string(below(3)) : std::string(anyOf(kOutcomes));
    m_journal.noteInput("service " + key + " = " + value);
    m_game.java().setService(key, value);
}

void Monkey::restart() {
    const bool crashes = oneIn(2);
    m_journal.noteInput(crashes ? "kill and launch" : "quit and launch");
    crashes ? m_game.kill() : m_game.quit();
    m_game.launch();
    m_game.step();
}

void Monkey::draw() {
    m_journal.noteInput("draw");
    m_game.takePicture();
}
