/// Looks at the game between inputs, and throws when something is wrong with it.
#pragma once

#include <set>
#include <string>

class GameDriver;
class Journal;

class Watchman {
public:
    Watchman(GameDriver& game, Journal& journal) : m_game(game), m_journal(journal) {}

    /// Gets the seconds that have been played so far.
    void look(double now);

private:
    void checkLog();
    static void checkBalances();
    void checkScreenChanges(double now);
    void checkBoardComesToRest(double now);
    /// The classes of the scene and of the dialogs and overlays on it.
    std::string describeScreen();

    GameDriver& m_game;
    Journal& m_journal;
    std::set<std::string> m_reached;
    std::string m_screen;
    double m_screenSince = 0;
    double m_boardBusySince = 0;
};
