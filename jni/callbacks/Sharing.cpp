// What the Java layer reports about the album, the share sheet and the social network.

#include "ZTKit/Platform/Bridge/ZTJniPendingRequests.h"
#include "ZTKit/Platform/Social/ZTFacebookHelper.h"
#include "ZTKit/Platform/Social/ZTFacebookShareLevel.h"
#include "ZTKit/Platform/Social/ZTShareKitHelper.h"
#include "engine/services/Jni.h"

using namespace engine;
using namespace zentar;

extern "C" {

// The report brings no result along, so all it does is end the wait for the album.
JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didSaveImageToAlbum(JNIEnv*, jclass) {
    shared<ZTJniPendingRequests>().album = false;
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniShareKitHelper_didShowShareUI(JNIEnv*, jclass) {
    shared<ZTJniPendingRequests>().shareSheet = false;
}

// The target goes on as a bare number, whose meaning Java and ZTShareKitCallback have to agree on.
JNIEXPORT void Java_com_zentar_Lumentide_ZTJniShareKitHelper_didShare(JNIEnv*, jclass, jint target) {
    ZTShareKitCallback::didShare(target);
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniShareKitHelper_didShareFailed(JNIEnv* env, jclass, jint target,
                                                                            jstring message) {
    ZTShareKitCallback::didShareFailed(target, jni::toText(env, message));
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTFacebookHelper_shareLevelSuccess(JNIEnv*, jclass) {
    // Held by reference so that reset empties the stored level itself and not a copy. The
    // call-back comes first because it still needs the level; a second report without a new share
    // would find it empty.
    auto& pending = shared<ZTJniPendingRequests>().sharedLevel;
    ZTFacebookCallback::shareLevelSuccess(pending);
    pending.reset();
}

// A failure uses up the pending level just as a success does, so another attempt has to store it
// again.
JNIEXPORT void Java_com_zentar_Lumentide_ZTFacebookHelper_shareLevelFailed(JNIEnv*, jclass) {
    auto& pending = shared<ZTJniPendingRequests>().sharedLevel;
    ZTFacebookCallback::shareLevelFailed(pending);
    pending.reset();
}

// Unlike a shared level, an invitation leaves nothing in the pending requests to clear, so its
// outcome is simply passed on.
JNIEXPORT void Java_com_zentar_Lumentide_ZTFacebookHelper_inviteFriendsSuccess(JNIEnv*, jclass) {
    ZTFacebookCallback::inviteFriendsSuccess();
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTFacebookHelper_inviteFriendsFailed(JNIEnv*, jclass) {
    ZTFacebookCallback::inviteFriendsFailed();
}

}  // extern "C"
