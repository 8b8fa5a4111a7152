/// The everyday services of the platform: facts about the application, rating, support, alerts and leaving.
#pragma once

#include "ZTKit/Platform/Bridge/ZTJniHelper.h"

namespace zentar {

constexpr std::string_view ZTKitVersion() {
    return "ZTKit 2.0.2";
}

class ZTGameCommon {
public:
    static std::string getAppName() { return ZTJniGetAppName(); }
    static std::string getAppVersion() { return ZTJniGetAppVersion(); }
    static std::string getPackageName() { return ZTJniGetAppPackageName(); }
    /// The game's web page in the store.
    static std::string getAppUrl();
    static int getChannel() { return ZTJniGetChannel(); }
    static bool isRunOniPad() { return false; }
    static bool isTraditionalChineseLanguage() { return ZTJniIsTraditionalChineseLanguage(); }

    static void checkUpdate() { ZTJniCheckUpdate(); }
    static void showMoreGamesPage() { ZTJniShowMoreGamesPage(); }
    static void showRateAlert() { ZTJniShowRateAlert(); }
    static void openRateUrl() { ZTJniOpenRateUrl(); }
    static void showGameSupport() { ZTJniOpenSupportMail(); }
    /// Tells the Java layer, then ends the run.
    static void gameExit();
    /// The platform's own message box.
    static void showAlert(std::string_view title, std::string_view message, std::string_view button) {
        ZTJniShowAlert(title, message, button);
    }

    static void saveImageToAlbumAsync(const engine::Image* image, bool showWaiting) {
        ZTJniSaveImageToAlbumAsync(image, showWaiting);
    }
    static void shareGame(std::string_view title, std::string_view text, const engine::Image* image,
                          std::string_view url);
};

}  // namespace zentar
