/*
 * Turns the command line and the environment into the settings of a run. Both addTo methods bind
 * the parser to fields of their own object, which must therefore stay in place until parsing ends.
 * A data folder that cannot be told is left empty, and play then refuses to start.
 */
#include "desktop/LaunchOptions.h"

#include <pwd.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/graphics/Image.h"

using namespace engine;

namespace {

constexpr int kSmallestSide = 120;
/// Enough for most entries of the accounts; a longer one grows it.
constexpr std::size_t kAccountBytes = 1024;

Size parseSize(const std::string& text) {
    std::istringstream words(text);
    int width = 0;
    int height = 0;
    char by = 0;
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestImageSide; };
    // 768x1280 is read as 768, x and 1280 and ends the text; 768x1280px leaves letters over and is
    // refused.
    if (!(words >> width >> by >> height) || !words.eof() || by != 'x' || !fits(width) || !fits(height))
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT from 120 to 4096, such as 768x1280");
    return {width, height};
}

/// As the desktop's libraries find it: HOME, or when that is unset or empty, the user's entry among the system's
/// accounts. Empty when neither says.
std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::vector<char> buffer(kAccountBytes);
    passwd account{};
    passwd* found = nullptr;
    int error = 0;
    while ((error = ::getpwuid_r(::getuid(), &account, buffer.data(), buffer.size(), &found)) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // The account's strings lie in the buffer, so the folder is copied into the result before the
    // buffer goes. A user without an entry leaves found null with no error.
    return error == 0 && found && found->pw_dir ? found->pw_dir : "";
}

std::string defaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return std::string(data) + "/lumentide";
    const std::string home = homeFolder();
    return home.empty() ? "" : home + "/.local/share/lumentide";
}

}  // namespace

void DeviceOptions::addTo(CLI::App& app) {
    app.add_option_function<std::string>(
           "--size", [this](const std::string& text) { size = parseSize(text); }, "The size of the window")
        ->type_name("WxH");
    app.add_option_function<std::string>(
           "--lang", [this](const std::string& tag) { language = languageFromTag(tag); }, "The language")
        ->check(CLI::IsMember({"en", "zh", "zh-TW"}));
}

void LaunchOptions::addTo(CLI::App& app) {
    device.addTo(app);
    // Set before the option is added, since capture_default_str takes the value of that moment for
    // the help.
    dataFolder = defaultDataFolder();
    app.add_option("--data-dir", dataFolder, "Where saves are kept")->type_name("DIR")->capture_default_str();
    app.add_option("--services", servicesFile, "How the store, videos and sharing behave")->check(CLI::ExistingFile);
    app.add_flag("--developer", developer, "Start on the test screen, which leads to the level editor");
    app.add_flag("--verbose", verbose, "Log the course of the game");
}

std::string findAssetFolder() {
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // For a program at out/lumentide this is the assets folder beside out. When neither folder
    // exists, the one beside the program is returned, and play reports the assets missing.
    const auto above = beside.parent_path() / "assets";
    return !std::filesystem::exists(beside / "assets") && std::filesystem::exists(above) ? above : beside / "assets";
}
