package com.zentar.Lumentide;

import static com.zentar.Lumentide.Host.device;

/** Stands in for the social network. Nothing is posted and nobody is invited. */
public final class ZTFacebookHelper {
    private ZTFacebookHelper() {}

    public static String getShareLevelImageFilePath() {
        return device().shareFile("level.jpg");
    }

    public static void shareLevel(int level, int score, String picture) {
        trace("shareLevel", level, score, picture);
        pretend("share", Device.say("Share", "分享"),
                ZTFacebookHelper::shareLevelSuccess, ZTFacebookHelper::shareLevelFailed);
    }

    public static void inviteFriends() {
        trace("inviteFriends");
        pretend("invite", Device.say("Invite", "邀请"),
                ZTFacebookHelper::inviteFriendsSuccess, ZTFacebookHelper::inviteFriendsFailed);
    }

    static native String getAppLink();
    static native void shareLevelSuccess();
    static native void shareLevelFailed();
    static native void inviteFriendsSuccess();
    static native void inviteFriendsFailed();

    private static void pretend(String service, String action, Runnable success, Runnable failure) {
        device().results.later(() -> {
            String notice = Device.say("This is a test. Nothing is sent to anybody.", "这只是测试，不会向任何人发送内容。");
            boolean agreed = device().services.isAvailable(service)
                    && Device.ask(action, notice, action, Device.say("Cancel", "取消"));
            (agreed && device().services.succeeds(service) ? success : failure).run();
        });
    }

    private static void trace(String call, Object... arguments) {
        Device.trace("social", call, arguments);
    }
}
