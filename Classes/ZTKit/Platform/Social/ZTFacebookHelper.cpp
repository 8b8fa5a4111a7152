/*
 * Sends shares and invitations out through the Java bridge and turns their outcomes into
 * notifications. The requests return nothing; the outcome arrives separately through
 * ZTFacebookCallback. Invitations are also counted in the analytics, shares are not.
 */
#include "ZTKit/Platform/Social/ZTFacebookHelper.h"

#include "ZTKit/Platform/Bridge/ZTJniSharing.h"
#include "ZTKit/Platform/Social/ZTFacebookShareLevel.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;

namespace zentar {

void ZTFacebookHelper::shareLevel(ZTFacebookShareLevel* record) {
    // Does nothing for a null record or while another share is pending; the bridge makes that
    // check.
    ZTFacebookShare(record);
}

void ZTFacebookHelper::inviteFriends() {
    ZTFacebookInviteFriends();
}

void ZTFacebookCallback::shareLevelSuccess(ZTFacebookShareLevel* record) {
    // The record travels as the notification's object, so observers can tell which share it was.
    shared<NotificationCenter>().post(kZTNotificationFacebookDidShareLevelSuccess, record);
}

void ZTFacebookCallback::shareLevelFailed(ZTFacebookShareLevel* record) {
    shared<NotificationCenter>().post(kZTNotificationFacebookDidShareLevelFailed, record);
}

void ZTFacebookCallback::inviteFriendsSuccess() {
    shared<NotificationCenter>().post(kZTNotificationFacebookDidInviteFriendsSuccess);
    // Success and failure use one event id and differ only in the attribute's value, so both count
    // under the same event.
    ZTUmengHelper::event("InviteFriends", {{"InviteFriends", "InviteSuccess"}});
}

void ZTFacebookCallback::inviteFriendsFailed() {
    shared<NotificationCenter>().post(kZTNotificationFacebookDidInviteFriendsFailed);
    ZTUmengHelper::event("InviteFriends", {{"InviteFriends", "InviteFailed"}});
}

}  // namespace zentar
