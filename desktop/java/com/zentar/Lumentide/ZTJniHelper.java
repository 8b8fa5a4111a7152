package com.zentar.Lumentide;

import static com.zentar.Lumentide.Host.device;

import java.io.File;

/** Advertising, the store and the everyday services of the device. What a desktop lacks is only logged. */
public final class ZTJniHelper {
    /** The game was not got from any store. */
    private static final int DIRECT_CHANNEL = 0;

    private ZTJniHelper() {}

    // Banners and interstitials

    public static void initBannerAd() {
        trace("initBannerAd");
    }

    public static void initInterstitalAd() {
        trace("initInterstitalAd");
    }

    public static void prepareInterstitialAd() {
        trace("prepareInterstitialAd");
    }

    public static boolean showInterstitialAd() {
        trace("showInterstitialAd");
        return device().ads.showInterstitial();
    }

    public static void showInterstitialAfterLoad(boolean show) {
        trace("showInterstitialAfterLoad", show);
        if (show) device().ads.showInterstitial();
    }

    public static void showBannerAd() {
        trace("showBannerAd");
        device().ads.showBanner(0);
    }

    public static void showBannerAdOnBottom() {
        trace("showBannerAdOnBottom");
        device().ads.showBanner(0);
    }

    public static void showBannerAd(float y) {
        trace("showBannerAd", y);
        device().ads.showBanner(y);
    }

    public static void showBannerAd(float x, float y) {
        trace("showBannerAd", x, y);
        device().ads.showBanner(y);
    }

    public static void dismissBannerAd() {
        trace("dismissBannerAd");
        device().ads.dismissBanner();
    }

    public static boolean isDisplayingBannerAd() {
        return device().ads.isBannerShown();
    }

    public static void showInHouseAd() {
        trace("showInHouseAd");
    }

    // Rewarded videos

    public static void initVideoAds() {
        trace("initVideoAds");
    }

    public static boolean isVideoAdAvailable() {
        return device().ads.isVideoReady();
    }

    public static boolean showVideoAd() {
        trace("showVideoAd");
        return device().ads.showVideo();
    }

    public static boolean videoAdBackPressed() {
        return device().ads.isVideoPlaying();
    }

    // Offer walls

    public static void initYouMiWall() {
        trace("initYouMiWall");
    }

    public static void initTapjoy() {
        trace("initTapjoy");
    }

    public static void initLiMei() {
        trace("initLiMei");
    }

    public static void initWapsAd() {
        trace("initWapsAd");
    }

    public static void showYouMiWall() {
        trace("showYouMiWall");
        device().ads.showWall(() -> {}, ZTJniHelper::didGetYouMiWallPoints);
    }

    public static void showTapjoyPointsWall() {
        trace("showTapjoyPointsWall");
        device().ads.showWall(ZTJniHelper::didShowTapjoyPointWall, ZTJniHelper::didGetTapjoyPoints);
    }

    public static void showTapjoyVideoAd() {
        trace("showTapjoyVideoAd");
        device().ads.showWall(ZTJniHelper::didShowTapjoyVideoAd, ZTJniHelper::didGetTapjoyPoints);
    }

    public static void showLiMeiPointWall() {
        trace("showLiMeiPointWall");
        device().ads.showWall(ZTJniHelper::didShowLiMeiPointWall, ZTJniHelper::didGetLiMeiPoints);
    }

    public static void showWapsWall() {
        trace("showWapsWall");
        device().ads.showWall(() -> {}, ZTJniHelper::didGetWapsWallPoints);
    }

    // The store

    public static void initIAP() {
        trace("initIAP");
    }

    public static void requestLocalizedPrice(String[] ids) {
        trace("requestLocalizedPrice", (Object[]) ids);
        device().store.requestPrices(ids);
    }

    public static void purchaseProduct(String id) {
        trace("purchaseProduct", id);
        device().store.purchase(id);
    }

    public static void checkUpdate() {
        trace("checkUpdate");
    }

    public static void showMoreGamesPage() {
        trace("showMoreGamesPage");
        device().openWebPage(device().services.text("page.moreGames"));
    }

    public static void openRateUrl() {
        trace("openRateUrl");
        device().openWebPage(device().services.text("page.rate"));
    }

    public static void showAlertRate(String message, String rate, String later) {
        trace("showAlertRate", message, rate, later);
        device().results.later(() -> {
            if (Device.ask(Device.APP_NAME, message, rate, later)) {
                didPressRateButton();
                openRateUrl();
            } else {
                didPressRateLaterButton();
            }
        });
    }

    public static void openAppStore(String appId) {
        trace("openAppStore", appId);
        device().openWebPage(device().services.text("page.store") + Device.escape(appId));
    }

    public static boolean isInstalledApp(String appId) {
        return device().isInstalled(appId);
    }

    // The application and the device

    public static String getAppName() {
        return Device.APP_NAME;
    }

    public static String getAppVersion() {
        return device().version;
    }

    public static String getAppPackageName() {
        return device().appId;
    }

    public static int getChannel() {
        return DIRECT_CHANNEL;
    }

    public static boolean isTraditionalChineseLanguage() {
        return device().traditionalChinese;
    }

    public static void gameExit() {
        trace("gameExit");
    }

    public static void umengReportEvent(String id) {
        ZTJniUmengHelper.event(id);
    }

    public static void openUrl(String url) {
        trace("openUrl", url);
        device().openWebPage(url);
    }

    public static void openSupportMail(String address, String subject, String body, String chooserTitle) {
        trace("openSupportMail", address, subject, body, chooserTitle);
        device().composeMail(address, subject, body);
    }

    public static void showAlert(String title, String message, String button) {
        trace("showAlert", title, message, button);
        device().results.later(() -> Device.ask(title, message, button));
    }

    public static void showWaitingScreen(String text) {
        trace("showWaitingScreen", text);
    }

    public static void dismissWaitingScreen() {
        trace("dismissWaitingScreen");
    }

    public static void cancelAllLocalNotifications() {
        trace("cancelAllLocalNotifications");
    }

    public static void scheduleLocalNotification(double seconds, String message) {
        trace("scheduleLocalNotification", seconds, message);
    }

    // Files

    public static String getZTAdKitFolderPath() {
        return device().folder("AdKit");
    }

    public static String getImageAlbumFolderPath() {
        return device().folder("Album");
    }

    public static void deleteFile(String path) {
        trace("deleteFile", path);
        new File(path).delete();
    }

    public static void didSaveImageToAlbum(String message) {
        trace("didSaveImageToAlbum", message);
        device().tellLater(message);
        device().results.later(ZTJniHelper::didSaveImageToAlbum);
    }

    // What the game answers

    static native int getCurrentLanguage();
    static native int getInterstitialPriority();
    static native boolean isChartboostEnable();
    static native boolean isVungleEnable();
    static native boolean isAdColonyEnable();
    static native boolean isIAPUseSystemUI();
    static native boolean isConsumableProduct(String id);
    static native String getDefaultAdmobBannerID();
    static native String getDefaultAdmobInterstitialID();
    static native String getChartboostAppID();
    static native String getChartboostAppSecret();
    static native String getVungleAppID();
    static native String getAdColonyAppID();
    static native String getAdColonyZoneID();
    static native String getGooglePlayIABBase64Key();
    static native String getGooglePlayIABPaySecretKey();
    static native String getYouMiAppID();
    static native String getYouMiAppSecret();
    static native String getTapjoyAppID();
    static native String getTapjoyAppSecret();
    static native String getLiMeiWallUnitID();
    static native String getWapsAppID();

    // What the game is told, on the engine thread only

    static native void setBannerAdHeightInternal(float y, float height);
    static native void postWillShowBannerAdNotification();
    static native void postWillDismissBannerAdNotification();
    static native void didPressRateButton();
    static native void didPressRateLaterButton();
    static native void didShowTapjoyPointWall();
    static native void didShowTapjoyVideoAd();
    static native void didShowLiMeiPointWall();
    static native void didSaveImageToAlbum();
    static native void didGetYouMiWallPoints(int points);
    static native void didGetWapsWallPoints(int points);
    static native void didGetLiMeiPoints(int points);
    static native void didGetTapjoyPoints(int points);
    static native void videoAdsDidCache(int network);
    static native void videoAdsDidShow(int network);
    static native void videoAdsCompleted(int network);
    static native void videoAdsDidDismiss(int network);
    static native void didUpdateAllLocalizedPrice(String[] ids, String[] prices);
    static native void updateAllLocalizedPriceFailed(String message);
    static native void didPurchaseProduct(String id, String transactionId);
    static native void purchaseProductFailed(String id, String message, int code);

    private static void trace(String call, Object... arguments) {
        Device.trace("java", call, arguments);
    }
}
