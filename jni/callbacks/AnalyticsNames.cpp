// The names under which the Java layer files its own reports of levels, payments, items and bonuses.

#include "engine/services/Jni.h"

using namespace engine;

extern "C" {

// The strings are data and not just labels: reports filed under a changed name no longer fall
// together with those filed before.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getLevelEventName(JNIEnv* env, jclass) {
    return jni::toJava(env, "Levels");
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getLevelStarEventKey(JNIEnv* env, jclass) {
    return jni::toJava(env, "LevelStars");
}

// The exit of a level has two names that are easily mixed up: this ID is Level_Exit, with an
// underscore, while the key is LevelExit, without one.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getLevelExitID(JNIEnv* env, jclass) {
    return jni::toJava(env, "Level_Exit");
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getLevelExitKey(JNIEnv* env, jclass) {
    return jni::toJava(env, "LevelExit");
}

// A failed level has a key only; there is no matching ID as there is for the exit.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getLevelFailedKey(JNIEnv* env, jclass) {
    return jni::toJava(env, "LevelFailed");
}

// Pay, Prop and Bonus share a pattern: one event name, and two keys that divide it. Pay is divided
// into coins and items.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getPayEventName(JNIEnv* env, jclass) {
    return jni::toJava(env, "Pay");
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getPayCoinsEventKey(JNIEnv* env, jclass) {
    return jni::toJava(env, "PayCoins");
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getPayItemsEventKey(JNIEnv* env, jclass) {
    return jni::toJava(env, "PayItems");
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getPropEventName(JNIEnv* env, jclass) {
    return jni::toJava(env, "Prop");
}

// The word order is not that of the function's name: PropBuy becomes BuyProp, and PropUse becomes
// UseProp. Take the string from here and do not derive it from the name.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getPropBuyEventKey(JNIEnv* env, jclass) {
    return jni::toJava(env, "BuyProp");
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getPropUseEventKey(JNIEnv* env, jclass) {
    return jni::toJava(env, "UseProp");
}

// Bonus is divided into coins and items as Pay is, and its keys begin with the event's name, which
// keeps BonusCoins apart from PayCoins.
JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getBonusEventName(JNIEnv* env, jclass) {
    return jni::toJava(env, "Bonus");
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getBonusCoinsEventKey(JNIEnv* env, jclass) {
    return jni::toJava(env, "BonusCoins");
}

JNIEXPORT jstring Java_com_zentar_Lumentide_ZTJniUmengHelper_getBonusItemsEventKey(JNIEnv* env, jclass) {
    return jni::toJava(env, "BonusItems");
}

}  // extern "C"
