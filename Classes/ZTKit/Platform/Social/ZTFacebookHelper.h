/// Shares levels and invites friends on the social network; each outcome arrives later, as a notification.
#pragma once

#include "ZTKit/Platform/ZTNotifications.h"

namespace zentar {

class ZTFacebookShareLevel;

class ZTFacebookHelper {
public:
    /// Ignored while another share is pending.
    static void shareLevel(ZTFacebookShareLevel* record);
    static void inviteFriends();
};

class ZTFacebookCallback {
public:
    static void shareLevelSuccess(ZTFacebookShareLevel* record);
    static void shareLevelFailed(ZTFacebookShareLevel* record);
    static void inviteFriendsSuccess();
    static void inviteFriendsFailed();
};

}  // namespace zentar
