/// Makes the configuration archive from its sources, by the game's own developer export.

#include <CLI/CLI.hpp>
#include <filesystem>

#include "Model/GameData/Config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/services/FileSystem.h"
#include "engine/services/TemporaryFolder.h"

using namespace engine;

int main(int argc, char** argv) {
    std::string sources;
    std::string output;
    std::string edited;
    CLI::App app("Exports the property lists under GameCfg/ into the archive that the game reads.");
    app.add_option("--sources", sources, "The folder that holds GameCfg/")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", output, "The archive to write")->required();
    app.add_option("--edited", edited, "A data folder whose edited levels replace the sources")
        ->check(CLI::ExistingDirectory);
    // Returns from main by itself on bad arguments and on a request for help.
    CLI11_PARSE(app, argc, argv);

    const TemporaryFolder scratch;
    auto& files = shared<FileSystem>();
    files.setAssetRoot(sources);
    // The export lands in the writable folder. Without --edited that is a temporary one, which has
    // to live until the archive has been copied out.
    files.setWritablePath(edited.empty() ? scratch.path() : edited);
    CONFIG_VERSION() = !edited.empty();
    GameConfig::initialize(true);

    // A source that is damaged has been named in the log; the archive must not go out without it.
    bool complaints = false;
    // Counts only warnings logged while it exists, so it is set up ahead of the call to
    // sharedInstance().
    const LogListener listener([&complaints](LogLevel level, std::string_view line) {
        if (level != LogLevel::Warning) return;
        complaints = true;
        std::cerr << line << '\n';
    });
    const auto& config = GameConfig::sharedInstance();
    // Settled before the warning further down, which the listener would hear as well. A
    // configuration without levels counts as a failure.
    const bool exported = config.isLoaded() && !config.getAllLevelCfgs().empty() && !complaints;
    // A bare file name has an empty parent path; made absolute first, it yields the current
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(output).parent_path());
    const bool written =
        exported && FileSystem::writeFile(output, files.readFile(files.getWritablePath() + "GameCfg.bin").value());
    if (!written) logWarning("the configuration in %s could not be exported", sources.c_str());
    shutDown();
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
