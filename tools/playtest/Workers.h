/// Plays many games side by side. There is one game to a process, so the workers are processes.
#pragma once

#include <functional>
#include <vector>

#include "tools/player/Game.h"

/// Has `play(number)` called for the numbers below `games`, and gathers the records in that order. A game that
/// brings its process down, or hangs it, is handed to `reportDeath` and stays on record as stuck.
std::vector<GameRecord> playOnWorkers(int games, int workers, const std::function<GameRecord(int)>& play,
                                      const std::function<void(int)>& reportDeath);
