/*
 * Holds banners and interstitials back once their removal is bought, and forwards the other
 * requests to the Java layer; offer walls are not held back. The interstitial priority and the
 * banner height live in one shared AdState. The height travels the other way: the Java layer's
 * placement comes in through setBannerAdHeightInternal, which stores the visible part for
 * getBannerAdHeight to hand out.
 */
#include "ZTKit/Platform/ZTAdController.h"

#include <algorithm>

#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/ZTKitDelegate.h"
#include "engine/scene/View.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;

namespace zentar {
namespace {

constexpr ZTInterstitialAdPriority kHighestPriority = 6;

struct AdState {
    ZTInterstitialAdPriority priority = 0;
    // Stays set after a banner goes away, which is why getBannerAdHeight first asks whether one is
    // on display.
    float bannerHeight = 0;
};

// With no delegate to ask, the answer is yes.
bool mayAdvertise() {
    const ZTKitDelegate* game = ZTKitDelegate::current();
    return !game || !game->didRemoveAds();
}

}  // namespace

void ZTAdController::updateInterstitialAdPriority() {
    // Tests whether there is a digit, not its value, so a configured 0 is stored too; without a
    // valid digit the old priority stays.
    if (const auto priority = ZTUmengHelper::getConfigDigit("ZTInterstitialAdPriority", kHighestPriority))
        setInterstitialAdPriority(*priority);
}

ZTInterstitialAdPriority ZTAdController::interstitialAdPriority() {
    return shared<AdState>().priority;
}

void ZTAdController::setInterstitialAdPriority(ZTInterstitialAdPriority priority) {
    shared<AdState>().priority = priority;
}

void ZTAdController::prepareInterstitialAd() {
    if (mayAdvertise()) ZTJniPrepareInterstitialAd();
}

bool ZTAdController::showInterstitialAd() {
    return mayAdvertise() && ZTJniShowInterstitialAd();
}

void ZTAdController::showInterstitialAdAfterLoad(bool show) {
    if (mayAdvertise()) ZTJniShowInterstitialAdAfterLoad(show);
}

void ZTAdController::showBannerAd(AdAnimationType type) {
    if (!mayAdvertise()) return;
    if (type == AdAnimationType::Bottom) return ZTJniShowBannerAdOnBottom();
    ZTJniShowBannerAd();
}

void ZTAdController::showBannerAd(AdAnimationType, float y) {
    if (mayAdvertise()) ZTJniShowBannerAdPositionY(y);
}

// The type and the last number have no effect; only x and y reach the Java layer.
void ZTAdController::showBannerAd(AdAnimationType, float x, float y, float) {
    if (mayAdvertise()) ZTJniShowBannerAdPositionXY(x, y);
}

void ZTAdController::showBannerAd(Point position, Point) {
    showBannerAd(AdAnimationType::Default, position.x, position.y);
}

float ZTAdController::getBannerAdHeight() {
    return isDisplayingBannerAd() ? shared<AdState>().bannerHeight : 0;
}

void ZTAdController::setBannerAdHeightInternal(float y, float height) {
    const Rect viewport = shared<View>().getViewport();
    // For a viewport from 100 to 900, a banner at y 60 with height 100 has 40 pixels hidden below,
    // so 60 are visible. At y 850, `below` is negative and `above` is 950 - 900 = 50, which leaves
    // 50.
    const float below = viewport.origin.y - y;
    const float above = y + height - (viewport.origin.y + viewport.size.height);
    const float hidden = below > 0 ? below : std::max(above, 0.f);
    const float visible = std::max(height - hidden, 0.f);

    const float scale = shared<View>().getPixelsPerPoint();
    // At a scale of 2, 60 visible pixels are stored as 30. A scale of 0 keeps the pixels as they
    // are, to avoid dividing by zero.
    shared<AdState>().bannerHeight = scale != 0 ? visible / scale : visible;
}

void ZTAdController::postWillShowBannerAdNotification() {
    shared<NotificationCenter>().post(kNotificationWillShowBannerAd);
}

void ZTAdController::postWillDismissBannerAdNotification() {
    shared<NotificationCenter>().post(kNotificationWillDismissBannerAd);
}

void ZTAdController::showWallAd(ZTAdPlatform platform) {
    switch (platform) {
        case ZTAdPlatform::YouMi: return showYouMiWall();
        case ZTAdPlatform::Waps: return showWapsWall();
        case ZTAdPlatform::LiMei: return showLiMeiWall();
        case ZTAdPlatform::Tapjoy: return showTapjoyWall();
        case ZTAdPlatform::Cocounion: return showCocounionWall();
        // ZTAdKit and Chartboost end up here: asking for their wall does nothing.
        default: return;
    }
}

}  // namespace zentar
