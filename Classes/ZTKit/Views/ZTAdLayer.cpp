#include "ZTKit/Views/ZTAdLayer.h"

#include "ZTKit/Platform/ZTAdController.h"

using namespace engine;

namespace zentar {

void ZTAdLayer::willShowAd() {
    if (!std::exchange(m_inAdUI, true)) willChangeToAdUI();
}

void ZTAdLayer::willDismissAd() {
    if (std::exchange(m_inAdUI, false)) willChangeToNormalUI();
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
