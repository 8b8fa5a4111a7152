/*
 * Forwards the game's platform requests to static-style calls on one Java class, from
 * advertisements and the store to alerts and files. Most functions pass their arguments straight
 * on and replace a missing answer with a plain default. Requests that must not overlap first mark
 * a flag in the shared ZTJniPendingRequests. Saving a picture is the one longer path: it asks Java
 * for a folder, writes the file natively and hands Java a message about the outcome.
 */
#include "ZTKit/Platform/Bridge/ZTJniHelper.h"

#include <cmath>

#include "BuildSettings.h"
#include "ZTKit/Platform/Bridge/ZTJniPendingRequests.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/core/Text.h"
#include "engine/graphics/Image.h"
#include "engine/scene/View.h"
#include "engine/services/Jni.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace zentar {
namespace {

// JNI finds classes and methods by their exact names, so this path and the method names below must
// change together with the Java side.
constexpr jni::JavaClass kHelper("com/zentar/Lumentide/ZTJniHelper");
// Used when Java gives no channel.
constexpr int kDefaultChannel = 21;

/// The seconds and the microseconds of this moment, one after the other.
std::string albumFileName() {
    double seconds = 0;
    // Splits the time into whole seconds and the rest: 1700000000.25 gives 1700000000 and 0.25,
    // and so the name 1700000000250000.jpg.
    const double fraction = std::modf(shared<Clock>().now(), &seconds);
    return format("%.0f%d.jpg", seconds, static_cast<int>(fraction * 1e6));
}

}  // namespace

void ZTJniInitBannerAd() {
    kHelper.call("initBannerAd");
}

void ZTJniInitInterstitialAd() {
    kHelper.call("initInterstitalAd");
}

void ZTJniPrepareInterstitialAd() {
    kHelper.call("prepareInterstitialAd");
}

bool ZTJniShowInterstitialAd() {
    // False stands both for Java's own refusal and for no answer at all, so callers can't tell the
    // two apart.
    return kHelper.callBool("showInterstitialAd").value_or(false);
}

void ZTJniShowInterstitialAdAfterLoad(bool show) {
    // The flag goes to Java as an argument; nothing is remembered on this side.
    kHelper.call("showInterstitialAfterLoad", {show});
}

void ZTJniShowBannerAd() {
    kHelper.call("showBannerAd");
}

void ZTJniShowBannerAdOnBottom() {
    kHelper.call("showBannerAdOnBottom");
}

void ZTJniShowBannerAdPositionY(float y) {
    // Shares its Java name with the calls that take no position or two coordinates; the argument
    // list tells them apart. This y is passed on unconverted.
    kHelper.call("showBannerAd", {y});
}

void ZTJniShowBannerAdPositionXY(float x, float y) {
    const View& view = shared<View>();
    // The viewport's offset is added after scaling, because it is already in pixels. With an
    // origin of 40 and 2 pixels per point, a y of 100 becomes 240.
    kHelper.call("showBannerAd", {x, view.getViewport().origin.y + y * view.getPixelsPerPoint()});
}

void ZTJniDismissBannerAd() {
    kHelper.call("dismissBannerAd");
}

bool ZTJniIsDisplayingBannerAd() {
    return kHelper.callBool("isDisplayingBannerAd").value_or(false);
}

void ZTJniShowInHouseAd() {
    kHelper.call("showInHouseAd");
}

void ZTJniInitVideoAds() {
    kHelper.call("initVideoAds");
}

bool ZTJniIsVideoAdAvailable() {
    return kHelper.callBool("isVideoAdAvailable").value_or(false);
}

bool ZTJniShowVideoAd() {
    return kHelper.callBool("showVideoAd").value_or(false);
}

bool ZTVideoAdBackPressed() {
    // Without an answer the back key counts as not taken, which leaves it to the caller.
    return kHelper.callBool("videoAdBackPressed").value_or(false);
}

void ZTJniInitYouMiWall() {
    kHelper.call("initYouMiWall");
}

void ZTJniShowYouMiWall() {
    kHelper.call("showYouMiWall");
}

void ZTJniInitTapjoy() {
    kHelper.call("initTapjoy");
}

void ZTJniShowTapjoyPointWall() {
    // The flag is set before Java is called, so a second request does nothing until the flag is
    // cleared.
    if (!std::exchange(shared<ZTJniPendingRequests>().tapjoyPointWall, true)) kHelper.call("showTapjoyPointsWall");
}

void ZTJniShowTapjoyVideoAd() {
    // Has a flag of its own, so an open point wall does not block the video.
    if (!std::exchange(shared<ZTJniPendingRequests>().tapjoyVideoAd, true)) kHelper.call("showTapjoyVideoAd");
}

void ZTJniInitLiMei() {
    kHelper.call("initLiMei");
}

void ZTJniShowLiMeiPointWall() {
    // Guarded in the same way as the Tapjoy wall, but independently of it.
    if (!std::exchange(shared<ZTJniPendingRequests>().liMeiPointWall, true)) kHelper.call("showLiMeiPointWall");
}

void ZTJniInitWapsAd() {
    kHelper.call("initWapsAd");
}

void ZTJniShowWapsWall() {
    kHelper.call("showWapsWall");
}

void ZTJniInitIAP() {
    kHelper.call("initIAP");
}

void ZTJniRequestLocalizedPrice(std::span<const std::string> storeIds) {
    // The whole list of ids crosses in a single call.
    kHelper.call("requestLocalizedPrice", {storeIds});
}

void ZTJniPurchaseProduct(std::string_view storeId) {
    kHelper.call("purchaseProduct", {storeId});
}

void ZTJniCheckUpdate() {
    kHelper.call("checkUpdate");
}

void ZTJniShowMoreGamesPage() {
    kHelper.call("showMoreGamesPage");
}

void ZTJniShowRateAlert() {
    // The order is fixed by position: the message, then the label that accepts, then the one that
    // postpones.
    kHelper.call("showAlertRate",
                 {ZTLocalizedString::getLocalizedString("RateMessage"), ZTLocalizedString::getLocalizedString("Rate"),
                  ZTLocalizedString::getLocalizedString("RateLater")});
}

void ZTJniOpenRateUrl() {
    kHelper.call("openRateUrl");
}

void ZTJniOpenAppStore(std::string_view appId) {
    kHelper.call("openAppStore", {appId});
}

bool ZTJniIsInstalledApp(std::string_view appId) {
    return kHelper.callBool("isInstalledApp", {appId}).value_or(false);
}

std::string ZTJniGetAppName() {
    return kHelper.callText("getAppName").value_or("");
}

std::string ZTJniGetAppVersion() {
    return kHelper.callText("getAppVersion").value_or("");
}

std::string ZTJniGetAppPackageName() {
    return kHelper.callText("getAppPackageName").value_or("");
}

int ZTJniGetChannel() {
    // The exception among the queries here: its fallback is a real channel number, not zero.
    return kHelper.callInt("getChannel").value_or(kDefaultChannel);
}

bool ZTJniIsTraditionalChineseLanguage() {
    return kHelper.callBool("isTraditionalChineseLanguage").value_or(false);
}

void ZTJniGameExit() {
    kHelper.call("gameExit");
}

void ZTJniUmengReportEvent(std::string_view eventId) {
    kHelper.call("umengReportEvent", {eventId});
}

void ZTJniOpenUrl(std::string_view url) {
    kHelper.call("openUrl", {url});
}

void ZTJniOpenSupportMail() {
    // With the name "Game", the version "1.2" and the word "Support", the subject reads "Game V1.2
    // Support". A name or version that Java does not give is left empty, and the mail is still
    // opened.
    const std::string subject =
        ZTJniGetAppName() + " V" + ZTJniGetAppVersion() + " " + ZTLocalizedString::getLocalizedString("Support");
    kHelper.call("openSupportMail", {kSupportAddress, subject, ZTLocalizedString::getLocalizedString("SupportMessage"),
                                     ZTLocalizedString::getLocalizedString("Send")});
}

void ZTJniShowAlert(std::string_view title, std::string_view message, std::string_view button) {
    kHelper.call("showAlert", {title, message, button});
}

void ZTJniShowWaitingScreen(std::string_view text) {
    kHelper.call("showWaitingScreen", {text});
}

void ZTJniDismissWaitingScreen() {
    kHelper.call("dismissWaitingScreen");
}

void ZTJniCancelAllLocalNotifications() {
    kHelper.call("cancelAllLocalNotifications");
}

void ZTJniScheduleLocalNotification(double secondsFromNow, std::string_view message) {
    // The delay is relative to the moment of the call, not a point in time.
    kHelper.call("scheduleLocalNotification", {secondsFromNow, message});
}

std::optional<std::string> ZTJniGetZTAdKitFolderPath() {
    // The optional is handed on as it is, so callers can tell no answer from an empty path.
    return kHelper.callText("getZTAdKitFolderPath");
}

std::optional<std::string> ZTJniGetImageAlbumFolderPath() {
    return kHelper.callText("getImageAlbumFolderPath");
}

void ZTJniDeleteFile(std::string_view path) {
    kHelper.call("deleteFile", {path});
}

void ZTJniDidSaveImageToAlbum(std::string_view message) {
    kHelper.call("didSaveImageToAlbum", {message});
}

void ZTJniSaveImageToAlbumFailed(std::string_view message) {
    // Failure takes the same Java method as success; only the message text differs.
    kHelper.call("didSaveImageToAlbum", {message});
}

// Writes the picture before returning, then reports the outcome to Java by exactly one of the two
// message calls.
void ZTJniSaveImageToAlbumAsync(const Image* image, bool showWaiting) {
    // The image is tested first, so a null one returns without marking the album as busy.
    if (!image || std::exchange(shared<ZTJniPendingRequests>().album, true)) return;

    if (showWaiting) ZTJniShowWaitingScreen(ZTLocalizedString::getLocalizedString("Saving") + "...");
    const std::string folder = ZTJniGetImageAlbumFolderPath().value_or("");
    // An empty folder skips the write, since the path would otherwise start at the root of the
    // file system.
    const bool saved = !folder.empty() && image->save(folder + "/" + albumFileName());
    // Taken down before either message, on success and failure alike, so the waiting screen never
    // outlives the save.
    if (showWaiting) ZTJniDismissWaitingScreen();

    if (!saved) return ZTJniSaveImageToAlbumFailed(ZTLocalizedString::getLocalizedString("ImageSavedFailed"));
    // The message names the folder in brackets; outside Chinese a full stop closes the sentence.
    ZTJniDidSaveImageToAlbum(ZTLocalizedString::getLocalizedString("ImageSavedMessage") + "(" + folder +
                             (ZTLanguageHelper::isChinese() ? ")" : ")."));
}

}  // namespace zentar
