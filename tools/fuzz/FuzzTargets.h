/// The readers of bytes that come from outside the game, each with sound inputs for a fuzzer to start from.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/TemporaryFolder.h"

struct FuzzTarget {
    std::string_view name;
    std::vector<std::string> (*seeds)();
    /// Reads the bytes and uses what came of them as the game would. Returns whether they were accepted.
    bool (*read)(const std::string& bytes);
};

std::span<const FuzzTarget> fuzzTargets();

/// Gives each input a fresh, silent engine. A finding ends the process.
class FuzzBench {
public:
    explicit FuzzBench(const FuzzTarget& target) : m_target(target) {}

    std::vector<std::string> seeds() const;
    bool read(const std::string& bytes) const;
    /// Readies what libFuzzer is given: a corpus folder gets the seeds sown into it, and a file is an input to read as
    /// it is. Returns what is wrong with a path that is neither, or nothing.
    std::optional<std::string> prepareInput(const std::string& path) const;

private:
    void startEngine() const;

    const FuzzTarget& m_target;
    engine::TemporaryFolder m_folder;
};
