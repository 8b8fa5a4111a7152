/*
 * Starts services on request and remembers in one shared set which have been started, so that a
 * repeated call does not reach the Java layer again. The featured games and the share kit bypass
 * that set and run on each call. initAdPlatform merely leads a network to its own starter, so it
 * is bound by the same rule.
 */
#include "ZTKit/Platform/ZTThirdPartyLib.h"

#include <set>

#include "ZTKit/Platform/Social/ZTShareKitHelper.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"
#include "engine/core/Shared.h"

namespace zentar {
namespace {

enum class Service { Banner, Interstitial, YouMi, Tapjoy, LiMei, Waps, Store };

// `insert` tells whether the element is new: the first call for Waps gives true, later ones false.
// Asking already marks the service as started, so call this only where the start follows at once.
bool isFirstStart(Service service) {
    return engine::shared<std::set<Service>>().insert(service).second;
}

}  // namespace

void ZTThirdPartyLib::initBannerAd() {
    if (isFirstStart(Service::Banner)) ZTJniInitBannerAd();
}

void ZTThirdPartyLib::initInstersitialAd() {
    if (!isFirstStart(Service::Interstitial)) return;
    // Comes before the start, so that a priority from the online parameters is in place when the
    // Java layer sets up its networks.
    ZTAdController::updateInterstitialAdPriority();
    ZTJniInitInterstitialAd();
}

void ZTThirdPartyLib::initYouMiPointWall() {
    if (isFirstStart(Service::YouMi)) ZTJniInitYouMiWall();
}

void ZTThirdPartyLib::initTapjoy() {
    if (isFirstStart(Service::Tapjoy)) ZTJniInitTapjoy();
}

void ZTThirdPartyLib::initLiMeiWall() {
    if (isFirstStart(Service::LiMei)) ZTJniInitLiMei();
}

void ZTThirdPartyLib::initWapsWall() {
    if (isFirstStart(Service::Waps)) ZTJniInitWapsAd();
}

void ZTThirdPartyLib::initIAP() {
    if (isFirstStart(Service::Store)) ZTJniInitIAP();
}

void ZTThirdPartyLib::initZTAdKit() {
    ZTAdKitHelper::sharedAdKitHelper().prepareFeatureGames();
    ZTAdKitHelper::checkReward();
}

void ZTThirdPartyLib::initZTShareKit() {
    ZTShareKitHelper::initShareKit();
}

void ZTThirdPartyLib::initAdPlatform(ZTAdPlatform platform) {
    // Names each network and has no default, so that a compiler can warn when a new one is added
    // to the enum but not here.
    switch (platform) {
        case ZTAdPlatform::ZTAdKit: return initZTAdKit();
        case ZTAdPlatform::YouMi: return initYouMiPointWall();
        case ZTAdPlatform::Waps: return initWapsWall();
        case ZTAdPlatform::LiMei: return initLiMeiWall();
        case ZTAdPlatform::Tapjoy: return initTapjoy();
        case ZTAdPlatform::Cocounion: return initCocounion();
        case ZTAdPlatform::Chartboost: return initChartboost();
    }
}

}  // namespace zentar
