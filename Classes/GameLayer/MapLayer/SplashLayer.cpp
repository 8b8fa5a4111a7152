/*
 * Fills the window with a picture and, shortly after the scene has finished entering, does the
 * launch work in one scheduled call. That call loads the configuration and then the player's data,
 * starts the services and the sound updates, and fades to the next scene. A failed configuration
 * load ends the program before any service is started.
 */
#include "GameLayer/MapLayer/SplashLayer.h"

#include <algorithm>

#include "GameLayer/Common/NewUserFunnel.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/MapLayer/LoadingLayer.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "GameSound.h"
#include "IAP/IAPHelper.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Date/ZTDateKitHelper.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "ZTKit/Platform/ZTThirdPartyLib.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/scene/Director.h"
#include "engine/time/Scheduler.h"

using namespace engine;
using namespace zentar;

namespace {

/// Long enough for the picture to have been drawn.
constexpr float kSecondsBeforeLoading = 0.1f;

/// Without a configuration there is no game, and the save is left as it is.
bool loadData() {
    GameConfig::initialize(false);
    if (!GameConfig::sharedInstance().isLoaded()) return false;
    DataSource::sharedDataSource();
    return true;
}

/// Each reports back in its own time; nothing waits for them.
void startServices() {
    ZTUmengHelper::updateOnlineConfig();
    ZTDateKitHelper::sharedDateKitHelper().requestServerTime(kServerTimeoutSeconds);
    ZTThirdPartyLib::initBannerAd();
    ZTThirdPartyLib::initInstersitialAd();
    ZTThirdPartyLib::initChartboost();
    ZTThirdPartyLib::initVideoAd();
    ZTThirdPartyLib::initIAP();
    ZTThirdPartyLib::initZTAdKit();
    ZTThirdPartyLib::initZTShareKit();
    IAPHelper::sharedIAPHelper().requestAllLocalizedPrice();
    ZTGameCommon::checkUpdate();
}

void startSoundGuard() {
    // Registered under the sound object, not under this layer, because the splash scene is
    // replaced moments later.
    shared<Scheduler>().schedule(&gameSound(), "updateForSoundWithoutRepeat",
                                 [](float dt) { gameSound().updateForSoundWithoutRepeat(dt); });
}

}  // namespace

SplashLayer::SplashLayer() {
    Sprite* picture = centreOn(this, Sprite::createWithFile(getSplashTextureFile()));
    const Size size = picture->getContentSize();
    // The larger ratio makes the picture cover the window, cropping the overhang: 320x480 in a
    // window of 640x1136 gives ratios of 2 and 2.37, so it is drawn about 757 wide. An empty size
    // is skipped, as it would divide by zero.
    if (size != Size{}) picture->setScale(std::max(winSize().width / size.width, winSize().height / size.height));
}

void SplashLayer::onEntryFinished() {
    scheduleOnce("loadAndEnterGame", kSecondsBeforeLoading, loadAndEnterGame);
}

void SplashLayer::loadAndEnterGame() {
    if (!loadData()) return shared<Director>().end();
    startServices();
    startSoundGuard();
    reportNewUserLaunch();
    gameUser().refreshTodayActivityTasks();

    // The player's marker picks the scene, so the data must have been loaded by now.
    Scene* next = gameUser().getFirstStartGameMarker() ? LoadingLayer::scene() : MainLayer::scene();
    shared<Director>().replaceScene(next, kSceneFadeSeconds);
}
