// What the Java layer asks and reports about banners, interstitials, videos and offer walls.

#include "ZTKit/Platform/Bridge/ZTJniPendingRequests.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Platform/ZTPointWallHandler.h"
#include "ZTKit/Platform/ZTVideoAdCallback.h"
#include "engine/services/Jni.h"

using namespace engine;
using namespace zentar;

extern "C" {

// The JVM finds these functions by name: the package, class and method follow Java_. Renaming one
// here or in Java alone ends in an UnsatisfiedLinkError at the call.
JNIEXPORT jint Java_com_zentar_Lumentide_ZTJniHelper_getInterstitialPriority(JNIEnv*, jclass) {
    return ZTAdController::interstitialAdPriority();
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_setBannerAdHeightInternal(JNIEnv*, jclass, jfloat y,
                                                                               jfloat height) {
    // Both values go on as they come; no units or origin are converted on this side.
    ZTAdController::setBannerAdHeightInternal(y, height);
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_postWillShowBannerAdNotification(JNIEnv*, jclass) {
    ZTAdController::postWillShowBannerAdNotification();
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_postWillDismissBannerAdNotification(JNIEnv*, jclass) {
    ZTAdController::postWillDismissBannerAdNotification();
}

// The platform arrives as a plain number and is cast to ZTVideoAdsPlatform, so the numbering in
// Java has to match the enum. The same holds for the three video reports that follow.
JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_videoAdsDidCache(JNIEnv*, jclass, jint platform) {
    ZTVideoAdCallback::videoAdsDidCache(static_cast<ZTVideoAdsPlatform>(platform));
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_videoAdsDidShow(JNIEnv*, jclass, jint platform) {
    ZTVideoAdCallback::videoAdsDidShow(static_cast<ZTVideoAdsPlatform>(platform));
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_videoAdsCompleted(JNIEnv*, jclass, jint platform) {
    ZTVideoAdCallback::videoAdsCompleted(static_cast<ZTVideoAdsPlatform>(platform));
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_videoAdsDidDismiss(JNIEnv*, jclass, jint platform) {
    ZTVideoAdCallback::videoAdsDidDismiss(static_cast<ZTVideoAdsPlatform>(platform));
}

// Each offer wall has an entry point of its own, and Java sends only the number of points. The tag
// added here is what tells didRecievePoints which wall they came from, so another wall needs its
// own function and tag.
JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didGetYouMiWallPoints(JNIEnv*, jclass, jint points) {
    ZTPointWallHandler::didRecievePoints(points, ZTAdPlatform::YouMi);
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didGetWapsWallPoints(JNIEnv*, jclass, jint points) {
    ZTPointWallHandler::didRecievePoints(points, ZTAdPlatform::Waps);
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didGetLiMeiPoints(JNIEnv*, jclass, jint points) {
    ZTPointWallHandler::didRecievePoints(points, ZTAdPlatform::LiMei);
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didGetTapjoyPoints(JNIEnv*, jclass, jint points) {
    ZTPointWallHandler::didRecievePoints(points, ZTAdPlatform::Tapjoy);
}

// Lowers the flag of a request once Java reports that it has been carried out. The wall and the
// video ad have separate flags, so showing one leaves a pending request for the other as it is.
JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didShowTapjoyPointWall(JNIEnv*, jclass) {
    shared<ZTJniPendingRequests>().tapjoyPointWall = false;
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didShowTapjoyVideoAd(JNIEnv*, jclass) {
    shared<ZTJniPendingRequests>().tapjoyVideoAd = false;
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didShowLiMeiPointWall(JNIEnv*, jclass) {
    shared<ZTJniPendingRequests>().liMeiPointWall = false;
}

}  // extern "C"
