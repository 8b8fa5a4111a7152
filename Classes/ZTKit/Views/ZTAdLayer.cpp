#include "ZTKit/Views/ZTAdLayer.h"

#include "ZTKit/Platform/ZTAdController.h"

using namespace engine;

namespace zentar {

void ZTAdLayer::willShowAd() {
    if (!std::exchange(inAdUI, true)) willChangeToAdUI();
}

void ZTAdLayer::willDismissAd() {
    if (std::exchange(inAdUI, false)) willChangeToNormalUI();
}

void ZTAdLayer::onEnter() {
    if (ZTAdController::isDisplayingBannerAd()) willShowAd();
    addNotification(kNotificationWillShowBannerAd, [this] { willShowAd(); });
    addNotification(kNotificationWillDismissBannerAd, [this] { willDismissAd(); });
}

void ZTAdLayer::onExit() {
    shared<NotificationCenter>().removeAllObservers(this);
}

}  // namespace zentar
