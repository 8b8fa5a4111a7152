/*
 * Takes each stage of a rewarded video and sends it through `announce`, which logs it and posts
 * the matching notification. A completed video is also reported to the analytics service, after
 * its observers have been notified.
 */
#include "ZTKit/Platform/ZTVideoAdCallback.h"

#include "ZTKit/Platform/ZTNotifications.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Values.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;

namespace zentar {
namespace {

// Observers receive the network as a boxed number, so Vungle arrives as 2 and must be cast back to
// the enum.
void announce(const char* what, std::string_view notification, ZTVideoAdsPlatform platform) {
    log("Lumentide============VideoAlert::%s", what);
    shared<NotificationCenter>().post(notification, Integer::create(static_cast<int>(platform)));
}

const char* nameOf(ZTVideoAdsPlatform platform) {
    switch (platform) {
        case ZTVideoAdsPlatform::Chartboost: return "Chartboost";
        case ZTVideoAdsPlatform::Vungle: return "Vungle";
        case ZTVideoAdsPlatform::AdColony: return "AdColony";
    }
    // Reached only by a value outside the enum, which a cast from a plain number can produce; the
    // caller must expect null.
    return nullptr;
}

}  // namespace

void ZTVideoAdCallback::videoAdsDidCache(ZTVideoAdsPlatform platform) {
    announce("videoAdsDidCache", kNotificationVideoAdsDidCache, platform);
}

void ZTVideoAdCallback::videoAdsDidShow(ZTVideoAdsPlatform platform) {
    announce("videoAdsDidShow", kNotificationVideoAdsDidShow, platform);
}

void ZTVideoAdCallback::videoAdsDidDismiss(ZTVideoAdsPlatform platform) {
    announce("videoAdsDidDismiss", kNotificationVideoAdsDidDismiss, platform);
}

void ZTVideoAdCallback::videoAdsCompleted(ZTVideoAdsPlatform platform) {
    announce("videoAdsCompleted", kNotificationVideoAdsCompleted, platform);
    if (const char* network = nameOf(platform)) return ZTUmengHelper::event("VideoCompleted", {{"Completed", network}});
    // The empty braces choose the overload with attributes, so a video from an unknown network
    // still counts as completed, just without a name.
    ZTUmengHelper::event("VideoCompleted", {});
}

}  // namespace zentar
