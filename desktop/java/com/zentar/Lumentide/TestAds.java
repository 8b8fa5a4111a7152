package com.zentar.Lumentide;

import static com.zentar.Lumentide.Device.say;

import java.util.function.IntConsumer;

/** Stands in for the advertising networks, with message boxes for their videos, interstitials and walls. */
final class TestAds {
    private static final int VIDEO_NETWORK = 1;

    private final Services services;
    private final Results results;
    private boolean bannerShown;
    private boolean videoAnnounced;
    private boolean videoPlaying;

    TestAds(Services services, Results results) {
        this.services = services;
        this.results = results;
    }

    boolean isBannerShown() {
        return bannerShown;
    }

    /** The banner draws nothing; the game only makes room for it. */
    void showBanner(float y) {
        results.later(() -> {
            if (bannerShown || !services.succeeds("banner")) return;
            bannerShown = true;
            ZTJniHelper.setBannerAdHeightInternal(y, (float) services.number("banner.height"));
            ZTJniHelper.postWillShowBannerAdNotification();
        });
    }

    void dismissBanner() {
        results.later(() -> {
            if (!bannerShown) return;
            bannerShown = false;
            ZTJniHelper.postWillDismissBannerAdNotification();
        });
    }

    boolean showInterstitial() {
        if (!services.succeeds("interstitial")) return false;
        results.later(() -> Device.tell(say("Test advertisement", "测试广告"),
                say("A full-screen advertisement would be shown here.", "此处将显示全屏广告。")));
        return true;
    }

    /** A wall that is not there closes at once. */
    void showWall(Runnable didShow, IntConsumer didGetPoints) {
        results.later(() -> {
            didShow.run();
            if (services.succeeds("wall")) didGetPoints.accept((int) services.number("wall.points"));
        });
    }

    boolean isVideoReady() {
        return !videoPlaying && services.isAvailable("video");
    }

    boolean isVideoPlaying() {
        return videoPlaying;
    }

    /** Tells the game each time that a video has become ready. */
    void announceVideo() {
        boolean ready = isVideoReady();
        if (ready && !videoAnnounced) ZTJniHelper.videoAdsDidCache(VIDEO_NETWORK);
        videoAnnounced = ready;
    }

    boolean showVideo() {
        if (!isVideoReady()) return false;
        videoPlaying = true;
        results.later(() -> {
            ZTJniHelper.videoAdsDidShow(VIDEO_NETWORK);
            results.later(this::playVideo);
        });
        return true;
    }

    private void playVideo() {
        boolean watched = Device.ask(say("Test video", "测试视频"),
                say("A video advertisement would play here.", "此处将播放视频广告。"),
                say("Watch to the end", "看完"), say("Skip", "跳过"));
        videoPlaying = false;
        if (watched && services.succeeds("video")) ZTJniHelper.videoAdsCompleted(VIDEO_NETWORK);
        ZTJniHelper.videoAdsDidDismiss(VIDEO_NETWORK);
    }
}
