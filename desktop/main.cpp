#include <SDL.h>

#include <CLI/CLI.hpp>
#include <array>

#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "desktop/DesktopHost.h"
#include "desktop/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"
#include "engine/services/FolderLock.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr Size kPhoneShape{768, 1280};
constexpr Size kTabletShape{768, 1024};

int fail(const std::string& reason) {
    logWarning("lumentide: %s", reason.c_str());
    return EXIT_FAILURE;
}

/// Without a display SDL falls back on drivers that show nothing; only whoever asks for one means it.
bool hasDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return std::getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

/// The folder is left as it is; the player is told in a window, when there is a display to show one on.
int refuseSecondGame(const std::string& folder) {
    const int status = fail("another game is running on " + folder);
    if (!hasDisplay()) return status;
    // The game learns which Chinese the device reads from the Java layer, which this start does not reach.
    constexpr std::array kTextLanguages{kZTLanguageEnglish, kZTLanguageChinese, kZTLanguageTraditionalChinese};
    ZTLanguageHelper::setCurrentLanguage(kTextLanguages.at(static_cast<std::size_t>(systemLanguage())));
    DesktopHost::tell({ZTLocalizedString::getLocalizedString("GameAlreadyRunning"),
                       ZTLocalizedString::getLocalizedString("GameAlreadyRunningMessage"),
                       {ZTLocalizedString::getLocalizedString("OK")}});
    return status;
}

int play(const LaunchOptions& options) {
    setLogVerbose(options.verbose);
    if (options.device.language) setSystemLanguage(*options.device.language);

    auto& files = shared<FileSystem>();
    files.setAssetRoot(findAssetFolder());
    if (!files.exists("EncryConfig/GameCfg.bin") || !files.exists("Text/ZTLocalizedText.plist"))
        return fail("the assets are missing from " + files.getAssetRoot() + "; run.sh builds them");
    if (options.dataFolder.empty()) return fail("cannot tell where the home folder is; --data-dir names one for saves");
    if (!files.setWritablePath(options.dataFolder)) return fail("cannot make the folder " + options.dataFolder);
    // Held until the last save is written. Each game writes its whole player, so a second one on the folder would
    // write over what was played in the first.
    const FolderLock lock(files.getWritablePath());
    if (lock.isHeldElsewhere()) return refuseSecondGame(options.dataFolder);
    if (!lock.isHeld())
        logWarning("lumentide: cannot lock %s, so another game on it would not be kept out",
                   options.dataFolder.c_str());
    if (!hasDisplay()) return fail("there is no display to open a window on");

    const Size size =
        options.device.size.value_or(DesktopHost::fittingWindow(options.developer ? kTabletShape : kPhoneShape));
    auto window = GlWindow::open("Lumentide", size);
    if (!window) return fail("cannot open an OpenGL ES 2.0 window: " + GlWindow::lastError());

    DesktopHost host(
        std::move(window), options.servicesFile,
        {.resolutionTest = options.developer, .languageTest = options.developer, .tabletDesign = options.developer});
    host.run();
    const auto* config = sharedIfCreated<GameConfig>();
    if (config && !config->isLoaded())
        return fail("the configuration in " + files.getAssetRoot() + " is damaged; run.sh builds it");
    return EXIT_SUCCESS;
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
/// Libraries stay loaded for the leak check: what the graphics driver still holds would be stranded with it.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App app("Lumentide, a swap-and-match puzzle game.", "lumentide");
    options.addTo(app);
    app.set_version_flag("--version", "Lumentide " LUMENTIDE_VERSION);
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return "lumentide: " + std::string(error.what()) + '\n'; });
    CLI11_PARSE(app, argc, argv);

    const int status = play(options);
    SDL_Quit();
    return status;
}
