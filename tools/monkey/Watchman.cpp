/*
 * Checks the running game after the launch and between deeds, and ends the outing by throwing at
 * the first fault. The log comes first, then the player's balances, then two timers. Each timer
 * keeps the played second at which things last moved on, and a limit is measured from there. The
 * description of the screen serves both the first timer and the journal's list of screens.
 */
#include "tools/monkey/Watchman.h"

#include <cxxabi.h>

#include <memory>
#include <stdexcept>

#include "GameLayer/Alert/AlertBase.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Player/DataSource.h"
#include "tools/driver/GameDriver.h"
#include "tools/monkey/Journal.h"

using namespace engine;

namespace {

/// Hundreds of inputs fit into these.
constexpr double kLongestOnOneScreen = 180;
constexpr double kLongestTurn = 120;

std::string classOf(const Node& node) {
    // The demangler allocates its result with malloc, so it has to be released with free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    return name.get();
}

void require(bool holds, const std::string& fault) {
    if (!holds) throw std::runtime_error(fault);
}

}  // namespace

void Watchman::look(double now) {
    checkLog();
    checkBalances();
    checkScreenChanges(now);
    checkBoardComesToRest(now);
}

void Watchman::checkLog() {
    if (!m_game.warnings().empty()) throw std::runtime_error(m_game.warnings().front());
    m_game.clearLog();
}

void Watchman::checkBalances() {
    // Asks without creating the data source, so that looking does not change when the game loads
    // its player.
    auto* source = sharedIfCreated<DataSource>();
    if (!source) return;
    const GameUser& user = source->getGameUser();
    require(user.getTotalCoins() >= 0, "negative coins");
    require(user.getTotalLives() >= 0, "negative lives");
    for (int id = 1; id <= kBoosterCount; ++id) require(user.getItemCount(id) >= 0, "a negative stock of boosters");
}

void Watchman::checkScreenChanges(double now) {
    std::string screen = describeScreen();
    if (PlayLayer* play = m_game.find<PlayLayer>()) screen += "score " + std::to_string(play->getGameData().getScore());
    // The score is part of the text, so a board that still scores counts as movement. A text
    // unchanged since second 40 throws at second 220.
    if (std::exchange(m_screen, screen) != screen) m_screenSince = now;
    require(now - m_screenSince < kLongestOnOneScreen, "no way to leave: " + screen);
}

void Watchman::checkBoardComesToRest(double now) {
    PlayLayer* play = m_game.find<PlayLayer>();
    if (!play || play->touchGate().isOpen() || m_game.find<AlertBase>()) m_boardBusySince = now;
    require(now - m_boardBusySince < kLongestTurn, "the board does not come to rest");
}

std::string Watchman::describeScreen() {
    std::string screen;
    for (const Layer* layer : m_game.findAll<Layer>()) {
        const std::string name = classOf(*layer);
        if (name.find("::") != std::string::npos) continue;
        // Only the first sight of a class is written down, which keeps the journal short.
        if (m_reached.insert(name).second) m_journal.noteScreen(name);
        screen += name + " ";
    }
    return screen;
}
