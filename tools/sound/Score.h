/// One tune of a file in ABC notation, and what its notes say about the sound it becomes.
#pragma once

#include <string>
#include <vector>

struct Score {
    /// Each "X:" line starts a tune.
    static std::vector<Score> readAll(const std::string& path);

    bool isMusic() const { return loopSeconds > 0; }

    std::string abc;
    /// From "T:".
    std::string fileName;
    /// From "N:loop": music that repeats after so long.
    double loopSeconds = 0;
    /// From "N:length": an effect that lasts at most so long.
    double longestSeconds = 0;
    /// From "N:level": decibels above the common loudness.
    double level = 0;
};
