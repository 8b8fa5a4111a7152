/// libFuzzer's way in: `lumentide-fuzz --TARGET CORPUS_FOLDER_OR_FILE [libFuzzer's own options]`.

#include <cstdint>
#include <iostream>
#include <optional>

#include "tools/fuzz/FuzzTargets.h"

namespace {

// Empty until LLVMFuzzerInitialize has found the target; from then on the same bench reads one
// input after another. Being static, it keeps its temporary folder for the whole process.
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

}  // namespace

/// libFuzzer leaves an option that begins with two dashes to us.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::vector<std::string> arguments(*argv, *argv + *argc);
    if (arguments.size() < 3) explainUsage();
    for (const FuzzTarget& target : fuzzTargets())
        if (arguments[1] == "--" + std::string(target.name)) bench().emplace(target);
    if (!bench()) explainUsage();

    // libFuzzer reads the corpus after this function returns, so seeds sown here are already part
    // of it.
    if (const auto problem = bench()->prepareInput(arguments[2])) {
        std::cerr << "lumentide-fuzz: " << *problem << '\n';
        std::exit(EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Whether the bytes were accepted is dropped: 0 lets refused input join the corpus too, and a
    // finding shows itself by ending the process.
    bench()->read({data, data + size});
    return 0;
}
