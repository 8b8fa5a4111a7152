/// The rules on small boards written as text.
#pragma once

#include <gmock/gmock.h>

#include "Model/GameData/Player/DataSource.h"
#include "tests/support/EngineTest.h"
#include "tools/player/InstantTable.h"

/// Notes the banners. Few of these boards have a move, so it holds off the shuffle unless a test wants it.
struct TestTable : InstantTable {
    bool hasMovingDots() const override { return !shuffles; }
    bool getGuide() const override { return tutorialRuns; }
    bool getLiveIsFull() const override { return livesFilledUp; }
    void showCombo(int combo) override { combos.push_back(combo); }
    void showLast5Text() override { ++fiveMoveWarnings; }
    void showWin(int score, bool showCoins, bool isRecord) override {
        newRecord = isRecord;
        InstantTable::showWin(score, showCoins, isRecord);
    }

    bool shuffles = false;
    bool tutorialRuns = false;
    bool livesFilledUp = false;
    std::vector<int> combos;
    int fiveMoveWarnings = 0;
    bool newRecord = false;
};

/// A board starts at cell 0, its rows parted by " / " and its cells by spaces:
///
///     g b y n r p   the colours (n is brown)     *  rainbow    K  key    C  crown    X  black dot    E  eater
///     B1 to B3      a balloon and its hits left  P1 to P4  a block, with + in its other cells        Z  puzzle
///     .  empty      _  no cell     O  pit        then any of:  | - o  specials    &  chain    #  a layer of frost
class RulesTest : public EngineTest {
protected:
    static constexpr int kMoves = 20;
    static constexpr int kOutOfReach = 1'000'000;

    RulesTest() { resetLevel(); }
    void resetLevel();

    /// Starts `level` with this board.
    void lay(std::string_view text);
    /// The same with a wall under every cell, so that what was cleared stays in plain view.
    void layOnShelves(std::string_view text);
    /// Shelves full of the first four colours, with no line among them, but for these pieces.
    void layFullBoard(const std::map<int, std::string>& pieces);
    /// The board as it is now, over the area that was laid.
    std::string picture() const;

    void runCascade();
    void swap(int a, int b) { standing = table.swap({a, b}); }
    int countPieces() const;

    static GameDataManager& rules() { return GameDataManager::shareGameDataManager(); }
    static GameData& board() { return *rules().getGameData(); }

    LevelCfg level;
    TestTable table;
    Standing standing = Standing::PlayersMove;

private:
    int m_rows = 0;
    int m_columns = 0;
};
