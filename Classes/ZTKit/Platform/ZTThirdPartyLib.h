/// Starts the services of the Java layer, each once only.
#pragma once

#include "ZTKit/Platform/ZTAdPlatform.h"

namespace zentar {

class ZTThirdPartyLib {
public:
    static void initBannerAd();
    static void initInstersitialAd();
    static void initYouMiPointWall();
    static void initTapjoy();
    static void initLiMeiWall();
    static void initWapsWall();
    static void initIAP();

    // The Java layer starts these networks by itself.
    static void initCocounion() {}
    static void initChartboost() {}
    static void initVideoAd() {}

    // These two do their work each time.
    /// Fetches the featured games if they are due, and pays for those that were installed.
    static void initZTAdKit();
    static void initZTShareKit();

    static void initAdPlatform(ZTAdPlatform platform);
};

}  // namespace zentar
