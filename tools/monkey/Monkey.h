/// A player without a plan, who presses whatever is there while the phone and its services play up.
#pragma once

#include <random>

#include "tools/driver/LevelDriver.h"

class Journal;

/// The same seed gives the same outing.
class Monkey {
public:
    Monkey(GameDriver& game, Journal& journal, std::uint32_t seed) : m_game(game), m_journal(journal), m_random(seed) {}

    /// The screen, the language and the time of day of that outing.
    static GameDriver::Options deviceFor(std::uint32_t seed);

    /// Starts as a new player, or from a save that is some way along.
    void launch();
    /// Does one thing; some frames pass.
    void act();

private:
    int below(int bound) { return static_cast<int>(m_random() % static_cast<unsigned>(bound)); }
    bool oneIn(int times) { return below(times) == 0; }
    template <class List>
    auto anyOf(const List& list) {
        return list[below(static_cast<int>(std::size(list)))];
    }
    engine::Point anywhere();
    void makeUpPlayer(GameUser& user);

    void playOnBoard();
    void swap(BoardMove move);
    void pressButton();
    void tap(engine::Point where);
    void tapAnywhere() { tap(anywhere()); }
    void dragAnywhere();
    void pressBackKey();
    void wait();
    void leaveAndReturn();
    void jumpClock();
    void changeService();
    void restart();
    void draw();

    GameDriver& m_game;
    LevelDriver m_level{m_game};
    Journal& m_journal;
    std::mt19937 m_random;
};
