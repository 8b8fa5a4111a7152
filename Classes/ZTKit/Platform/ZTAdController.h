/// All the game's advertising. Banners and interstitials stay away once the player has bought their removal.
#pragma once

#include "ZTKit/Platform/Bridge/ZTJniHelper.h"
#include "ZTKit/Platform/ZTAdPlatform.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "ZTKit/Platform/ZTThirdPartyLib.h"
#include "engine/core/Geometry.h"

namespace zentar {

/// Where a banner goes.
enum class AdAnimationType { Default = 0, Bottom = 2 };

/// 0 to 6; the Java layer orders its networks by it.
using ZTInterstitialAdPriority = int;

class ZTAdController {
public:
    // Interstitials
    /// Takes the priority from the online parameters, if they hold one.
    static void updateInterstitialAdPriority();
    static ZTInterstitialAdPriority interstitialAdPriority();
    static void setInterstitialAdPriority(ZTInterstitialAdPriority priority);
    static void prepareInterstitialAd();
    /// Returns whether one was shown.
    static bool showInterstitialAd();
    static void showInterstitialAdAfterLoad(bool show);

    // Banners
    static void showBannerAd(AdAnimationType type = AdAnimationType::Default);
    static void showBannerAd(AdAnimationType type, float y);
    static void showBannerAd(AdAnimationType type, float x, float y, float z = 0);
    static void showBannerAd(engine::Point position, engine::Point from);
    static void dismissBannerAd() { ZTJniDismissBannerAd(); }
    static bool isDisplayingBannerAd() { return ZTJniIsDisplayingBannerAd(); }
    /// How much of the design the banner covers; 0 when there is none.
    static float getBannerAdHeight();
    /// Where the Java layer has put the banner, in device pixels.
    static void setBannerAdHeightInternal(float y, float height);
    static void postWillShowBannerAdNotification();
    static void postWillDismissBannerAdNotification();

    // Rewarded videos
    static void initVideoAd() { ZTThirdPartyLib::initVideoAd(); }
    static bool isVideoAdAvailable() { return ZTJniIsVideoAdAvailable(); }
    /// Returns whether one starts. The rest arrives as the video notifications.
    static bool showVideoAd() { return ZTJniShowVideoAd(); }
    static bool videoAdBackPressed() { return ZTVideoAdBackPressed(); }

    // Offer walls
    static void initAdPlatform(ZTAdPlatform platform) { ZTThirdPartyLib::initAdPlatform(platform); }
    static void initYouMiWall() { ZTThirdPartyLib::initYouMiPointWall(); }
    static void initTapjoy() { ZTThirdPartyLib::initTapjoy(); }
    static void initLiMeiWall() { ZTThirdPartyLib::initLiMeiWall(); }
    static void initWapsWall() { ZTThirdPartyLib::initWapsWall(); }
    static void showYouMiWall() { ZTJniShowYouMiWall(); }
    static void showTapjoyWall() { ZTJniShowTapjoyPointWall(); }
    static void showTapjoyVideoAd() { ZTJniShowTapjoyVideoAd(); }
    static void showLiMeiWall() { ZTJniShowLiMeiPointWall(); }
    static void showWapsWall() { ZTJniShowWapsWall(); }
    static bool isWapsWallSupport() { return true; }
    /// This platform has no Cocounion wall.
    static void initCocounion() {}
    static void showCocounionWall() {}
    static void showWallAd(ZTAdPlatform platform);

    static void showInHouseAd() { ZTJniShowInHouseAd(); }
};

}  // namespace zentar
