package com.zentar.Lumentide;

import static com.zentar.Lumentide.Host.device;

/** The share sheet. Nothing leaves the machine; the picture stays in the data folder. */
public final class ZTJniShareKitHelper {
    private ZTJniShareKitHelper() {}

    public static void initShareKit() {
        trace("initShareKit");
    }

    public static String getShareImageFilePath() {
        return device().shareFile("share.jpg");
    }

    public static void shareContent(int target, String title, String text, String picture, String url) {
        trace("shareContent", target, title, text, picture, url);
        device().results.later(() -> {
            didShowShareUI();
            if (device().services.succeeds("share")) {
                didShare(target);
            } else {
                didShareFailed(target, "The test share did not go through");
            }
        });
    }

    static native String getWechatAppID();
    static native void didShowShareUI();
    static native void didShare(int target);
    static native void didShareFailed(int target, String message);

    private static void trace(String call, Object... arguments) {
        Device.trace("share", call, arguments);
    }
}
