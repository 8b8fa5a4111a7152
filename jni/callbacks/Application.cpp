// The library's greeting to the JVM, and what the Java layer asks and reports about the application.

#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/services/Jni.h"

using namespace engine;
using namespace zentar;

extern "C" {

/// By this name the JVM knows that the library "lumentide" is part of the program, and looks there for the call-backs.
JNIEXPORT jint JNI_OnLoad_lumentide(JavaVM*, void*) {
    return JNI_VERSION_1_8;
}

JNIEXPORT jint Java_com_zentar_Lumentide_ZTJniHelper_getCurrentLanguage(JNIEnv*, jclass) {
    return ZTLanguageHelper::getCurrentLanguage();
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didPressRateButton(JNIEnv*, jclass) {
    appInfo().setDidRate(true);
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didPressRateLaterButton(JNIEnv*, jclass) {
    constexpr int kMoreGamesBeforeAskingAgain = 5;
    appInfo().addShowRatePlayTimes(kMoreGamesBeforeAskingAgain);
    appInfo().setPlayGameTimes(0);
}

}  // extern "C"
