/// libFuzzer's way in: `lumentide-fuzz --TARGET CORPUS_FOLDER [libFuzzer's own options]`.

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>

#include "engine/services/FileSystem.h"
#include "tools/fuzz/FuzzTargets.h"

namespace {

std::optional<FuzzBench>& bench() {
    static std::optional<FuzzBench> chosen;
    return chosen;
}

[[noreturn]] void explainUsage() {
    std::cerr << "usage: lumentide-fuzz --TARGET CORPUS_FOLDER_OR_FILE [options]\ntargets:";
    for (const FuzzTarget& target : fuzzTargets()) std::cerr << ' ' << target.name;
    std::cerr << '\n';
    std::exit(EXIT_FAILURE);
}

void sow(const std::string& corpus) {
    std::filesystem::create_directories(corpus);
    int count = 0;
    for (const std::string& seed : bench()->seeds())
        engine::FileSystem::writeFile(corpus + "/seed-" + std::to_string(++count), seed);
}

}  // namespace

/// libFuzzer leaves an option that begins with two dashes to us.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string> arguments(*argv, *argv + *argc);
    if (arguments.size() < 3) explainUsage();
    for (const FuzzTarget& target : fuzzTargets())
        if (arguments[1] == "--" + std::string(target.name)) bench().emplace(target);
    if (!bench()) explainUsage();

    if (!std::filesystem::is_regular_file(arguments[2])) sow(arguments[2]);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    bench()->read({data, data + size});
    return 0;
}
