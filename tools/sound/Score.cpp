/*
 * Splits an ABC file into tunes line by line, keeping the full text of each for the synthesiser
 * while picking its settings out of the same lines.
 */
#include "tools/sound/Score.h"

#include <fstream>

#include "engine/core/Text.h"

std::vector<Score> Score::readAll(const std::string& path) {
    std::vector<Score> scores;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("X:")) scores.emplace_back();
        // Lines ahead of the first "X:" belong to no tune and are dropped.
        if (scores.empty()) continue;
        Score& score = scores.back();
        score.abc += line + '\n';

        const auto read = [&line](std::string_view field, double& value) {
            if (line.starts_with(field)) value = engine::parseDouble(line.substr(field.size()));
        };
        if (line.starts_with("T:")) score.fileName = line.substr(2);
        read("N:loop", score.loopSeconds);
        read("N:length", score.longestSeconds);
        read("N:level", score.level);
    }
    return scores;
}
