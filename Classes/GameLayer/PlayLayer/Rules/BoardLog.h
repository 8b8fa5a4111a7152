/// Logs a number for each cell of the board, one row to a line: the debugging aids of the rules and of the scene.
#pragma once

#include <string>

#include "Model/GameData/Board/Cell.h"
#include "engine/core/Log.h"

template <class ValueOfCell>
void logBoard(ValueOfCell valueOf) {
    for (int first = 0; first < kCellCount; first += kColumnCount) {
        std::string line = std::to_string(valueOf(first));
        for (int column = 1; column < kColumnCount; ++column)
            line.append(" ").append(std::to_string(valueOf(first + column)));
        engine::log("%s", line.c_str());
    }
}
