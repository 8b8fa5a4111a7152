/// Finds the lines through a cell, and the swaps that would make one.
#pragma once

#include <functional>

#include "Model/GameData/Board/GameData.h"

enum MatchKind : int {
    kMatchNone,
    kMatchThree,
    kMatchFourRow,
    kMatchFourColumn,
    kMatchCross,
    kMatchFiveRow,
    kMatchFiveColumn,
    kMatchCrossFive,
};

class MatchFinder {
public:
    /// Says of a cell that its dot is on the move, and so not there for matching.
    using IsLocked = std::function<bool(int cell)>;

    explicit MatchFinder(GameData& data, IsLocked isLocked = {}) : m_data(data), m_isLocked(std::move(isLocked)) {}

    /// `cells` gets the column's cells, then the row's, then the cell itself.
    MatchKind checkDots(int index, Cells* cells = nullptr) const;
    /// Despite its name, whether a move starts at the cell. `cells` gets the dots to highlight, where they stand now.
    bool checkIfDead(int index, Cells* cells = nullptr) const;
    /// Whether swapping these two neighbours is a move.
    bool isMove(int index, int neighbour, Cells* cells = nullptr) const;
    bool hasMove() const;
    /// Whether a wall stands between two neighbours.
    bool isSwapBoarded(int a, int b) const;

private:
    const DotInfo* matchable(int cell) const;
    /// Counts, and adds to `cells`, the dots of the centre's colour that follow it in one direction.
    int walk(int centre, int right, int down, Cells* cells) const;

    GameData& m_data;
    IsLocked m_isLocked;
};

bool containThisIndex(int index, const Cells& cells);
