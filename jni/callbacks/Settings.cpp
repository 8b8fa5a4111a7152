// The build settings that the Java layer asks for.

#include "BuildSettings.h"
#include "engine/services/Jni.h"

using namespace engine;

extern "C" {

// The getters hand a build constant to Java when it asks, so a changed setting reaches the Java
// layer without an edit there.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getDefaultAdmobBannerID(JNIEnv* env, jclass) {
    return jni::toJava(env, kDefaultAdmobBannerID);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getDefaultAdmobInterstitialID(JNIEnv* env, jclass) {
    return jni::toJava(env, kDefaultAdmobInterstitialID);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getChartboostAppID(JNIEnv* env, jclass) {
    return jni::toJava(env, kChartboostAppID);
}

// An app ID and its secret belong together but travel in two calls, so both constants have to
// change as a pair. The same goes for YouMi and Tapjoy.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getChartboostAppSecret(JNIEnv* env, jclass) {
    return jni::toJava(env, kChartboostAppSecret);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getVungleAppID(JNIEnv* env, jclass) {
    return jni::toJava(env, kVungleAppID);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getAdColonyAppID(JNIEnv* env, jclass) {
    return jni::toJava(env, kAdColonyAppID);
}

// An AdColony zone belongs to one app, so this value has to fit kAdColonyAppID.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getAdColonyZoneID(JNIEnv* env, jclass) {
    return jni::toJava(env, kAdColonyZoneID);
}

// The key is passed on as text; no Base64 is decoded on this side.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getGooglePlayIABBase64Key(JNIEnv* env, jclass) {
    return jni::toJava(env, kGooglePlayIABBase64Key);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getGooglePlayIABPaySecretKey(JNIEnv* env, jclass) {
    return jni::toJava(env, kGooglePlayIABPaySecretKey);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getYouMiAppID(JNIEnv* env, jclass) {
    return jni::toJava(env, kYouMiAppID);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getYouMiAppSecret(JNIEnv* env, jclass) {
    return jni::toJava(env, kYouMiAppSecret);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getTapjoyAppID(JNIEnv* env, jclass) {
    return jni::toJava(env, kTapjoyAppID);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getTapjoyAppSecret(JNIEnv* env, jclass) {
    return jni::toJava(env, kTapjoyAppSecret);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getLiMeiWallUnitID(JNIEnv* env, jclass) {
    return jni::toJava(env, kLiMeiWallUnitID);
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniHelper_getWapsAppID(JNIEnv* env, jclass) {
    return jni::toJava(env, kWapsAppID);
}

// This native method is declared in ZTJniShareKitHelper and not in ZTJniHelper, and the class in
// the function's name has to say so.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniShareKitHelper_getWechatAppID(JNIEnv* env, jclass) {
    return jni::toJava(env, kWechatAppID);
}

// Here the declaring class is ZTFacebookHelper, which has no Jni in its name, unlike the other
// helpers.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTFacebookHelper_getAppLink(JNIEnv* env, jclass) {
    return jni::toJava(env, kFacebookAppLink);
}

// The answer is fixed and does not look at the app ID, and the same is true for Vungle and
// AdColony. Emptying an ID therefore does not switch its network off here; the returned value has
// to change.
JNIEXPORT jboolean Java_com_zentar_Lumentide_ZTJniHelper_isChartboostEnable(JNIEnv*, jclass) {
    return JNI_TRUE;
}

JNIEXPORT jboolean Java_com_zentar_Lumentide_ZTJniHelper_isVungleEnable(JNIEnv*, jclass) {
    return JNI_TRUE;
}

JNIEXPORT jboolean Java_com_zentar_Lumentide_ZTJniHelper_isAdColonyEnable(JNIEnv*, jclass) {
    return JNI_TRUE;
}

}  // extern "C"
