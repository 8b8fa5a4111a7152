/// Takes one picture of every scene and dialog, and fails when the game warns of anything on the way.

#include <CLI/CLI.hpp>
#include <filesystem>
#include <set>

#include "desktop/LaunchOptions.h"
#include "tools/screens/Screens.h"

namespace {

/// Returns whether all went well.
bool photograph(const Screen& screen, const GameDriver::Options& options, const std::string& folder) {
    GameDriver game(options);
    // A set, so that a warning repeated on the way prints once, in sorted order.
    std::set<std::string> complaints;
    try {
        screen.bringUp(game);
        if (!game.takePicture().save(folder + "/" + screen.name + ".png"))
            complaints.insert("the picture cannot be written");
    } catch (const std::exception& error) {
        complaints.insert(error.what());
    }
    // Reached after the catch too, so a screen that throws still reports the warnings gathered up
    // to then, beside the exception's own text.
    complaints.insert(game.warnings().begin(), game.warnings().end());
    for (const std::string& complaint : complaints) std::cerr << screen.name << ": " << complaint << '\n';
    return complaints.empty();
}

}  // namespace

int main(int argc, char** argv) {
    DeviceOptions device;
    std::string folder;
    std::string only;
    CLI::App app("Writes one PNG of every scene and dialog.");
    device.addTo(app);
    app.add_option("--out", folder, "The folder to write to")->required();
    app.add_option("--only", only, "Only the screens whose name holds this");
    CLI11_PARSE(app, argc, argv);

    GameDriver::Options options;
    options.size = device.size.value_or(options.size);
    options.language = device.language.value_or(options.language);
    std::filesystem::create_directories(folder);

    int taken = 0;
    int failed = 0;
    for (const Screen& screen : Screens::all()) {
        // Without --only the text is empty, which find() meets at position 0 of any name, so
        // nothing is skipped.
        if (screen.name.find(only) == std::string::npos) continue;
        ++taken;
        // Adds 1 for a screen with complaints and goes on, so that one run reports on them all.
        failed += !photograph(screen, options, folder);
    }
    std::cout << taken << " screens, " << failed << " with complaints\n";
    // A filter that matches no screen fails as well, so a mistyped --only does not pass for
    // success.
    return taken > 0 && failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
