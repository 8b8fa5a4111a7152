/// The real game, launched as a player who has reached the last level, with the moves that benchmarks need.
#pragma once

#include "tools/driver/LevelDriver.h"

/// Returns when the frame is finished, as presenting it does.
void drawWholeFrame(GameDriver& game);

struct BenchGame {
    BenchGame();

    /// The latest of the levels with the most cells.
    static int fullestLevel();
    /// Returns with the board at rest.
    void enter(int level);
    /// No dialog has ended the level, and there is a swap to make.
    bool canMove() const;
    /// Begins a turn if none is running, starting the level again when it has ended.
    void keepTurning();

    GameDriver game;
    LevelDriver play{game};
};
