/// Turns what the Java layer reports of a rewarded video into notifications.
#pragma once

#include "ZTKit/Platform/ZTAdPlatform.h"

namespace zentar {

class ZTVideoAdCallback {
public:
    static void videoAdsDidCache(ZTVideoAdsPlatform platform);
    static void videoAdsDidShow(ZTVideoAdsPlatform platform);
    static void videoAdsDidDismiss(ZTVideoAdsPlatform platform);
    /// The video was watched to its end.
    static void videoAdsCompleted(ZTVideoAdsPlatform platform);
};

}  // namespace zentar
