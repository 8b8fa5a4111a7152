/// The calls into the Java class ZTJniHelper. Without the Java method, one does nothing and answers false or empty.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
struct Image;
}

namespace zentar {

// Banners and interstitials
void ZTJniInitBannerAd();
void ZTJniInitInterstitialAd();
void ZTJniPrepareInterstitialAd();
bool ZTJniShowInterstitialAd();
void ZTJniShowInterstitialAdAfterLoad(bool show);
void ZTJniShowBannerAd();
void ZTJniShowBannerAdOnBottom();
void ZTJniShowBannerAdPositionY(float y);
/// Converts y, and only y, from design units to device pixels.
void ZTJniShowBannerAdPositionXY(float x, float y);
void ZTJniDismissBannerAd();
bool ZTJniIsDisplayingBannerAd();
void ZTJniShowInHouseAd();

// Rewarded videos
void ZTJniInitVideoAds();
bool ZTJniIsVideoAdAvailable();
bool ZTJniShowVideoAd();
/// Whether a video took the back key.
bool ZTVideoAdBackPressed();

// Offer walls
void ZTJniInitYouMiWall();
void ZTJniShowYouMiWall();
void ZTJniInitTapjoy();
void ZTJniShowTapjoyPointWall();
void ZTJniShowTapjoyVideoAd();
void ZTJniInitLiMei();
void ZTJniShowLiMeiPointWall();
void ZTJniInitWapsAd();
void ZTJniShowWapsWall();

// The store
void ZTJniInitIAP();
void ZTJniRequestLocalizedPrice(std::span<const std::string> storeIds);
void ZTJniPurchaseProduct(std::string_view storeId);
void ZTJniCheckUpdate();
void ZTJniShowMoreGamesPage();
void ZTJniShowRateAlert();
void ZTJniOpenRateUrl();
void ZTJniOpenAppStore(std::string_view appId);
bool ZTJniIsInstalledApp(std::string_view appId);

// The application and the device
std::string ZTJniGetAppName();
std::string ZTJniGetAppVersion();
std::string ZTJniGetAppPackageName();
int ZTJniGetChannel();
bool ZTJniIsTraditionalChineseLanguage();
void ZTJniGameExit();
void ZTJniUmengReportEvent(std::string_view eventId);
void ZTJniOpenUrl(std::string_view url);
void ZTJniOpenSupportMail();
void ZTJniShowAlert(std::string_view title, std::string_view message, std::string_view button);
void ZTJniShowWaitingScreen(std::string_view text);
void ZTJniDismissWaitingScreen();
void ZTJniCancelAllLocalNotifications();
void ZTJniScheduleLocalNotification(double secondsFromNow, std::string_view message);

// Files
std::optional<std::string> ZTJniGetZTAdKitFolderPath();
std::optional<std::string> ZTJniGetImageAlbumFolderPath();
void ZTJniDeleteFile(std::string_view path);
void ZTJniDidSaveImageToAlbum(std::string_view message);
void ZTJniSaveImageToAlbumFailed(std::string_view message);
void ZTJniSaveImageToAlbumAsync(const engine::Image* image, bool showWaiting);

}  // namespace zentar
