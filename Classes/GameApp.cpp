/*
 * Takes the app through launch, the background and the return. Launch wires the scene functions,
 * fits the resolution, sets the frame rate and texture keys, and only then runs the first scene,
 * which depends on them all. Going to the background stops drawing and saves, and coming back
 * starts drawing again and asks for the server's time. The same object is the kit's delegate,
 * answering from the player's data.
 */
#include "GameApp.h"

#include <algorithm>

#include "BuildSettings.h"
#include "GameLayer/Common/GameNotifications.h"
#include "GameLayer/Common/SceneRouter.h"
#include "GameLayer/MapLayer/LoadingLayer.h"
#include "GameLayer/MapLayer/SplashLayer.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/Tools/ConfigLayer.h"
#include "GameLayer/Tools/TestLayer.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Date/ZTDateKitHelper.h"
#include "ZTKit/Platform/ZTLocalNotification.h"
#include "ZTKit/Screen/ZTResolutionHelper.h"
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/services/Audio.h"
#include "engine/services/FileSystem.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;
using namespace zentar;

namespace {

// The 1.0 matters: 1 / 60 in whole numbers would be 0.
constexpr double kFrameSeconds = 1.0 / 60;

/// Where a layout finds the pictures that it shares with others.
std::vector<std::string> borrowedFolders(ZTResolutionType type) {
    // A 768x1366 layout borrows from 768x1280 and then 480x800, while 768x1280 shares the case
    // below it and borrows from 480x800 alone.
    switch (type) {
        case kZTResolution1536x2048: return {"768x1024"};
        case kZTResolution640x960: return {"640x1136"};
        case kZTResolution768x1366: return {"768x1280", "480x800"};
        case kZTResolution768x1280:
        case kZTResolution480x854: return {"480x800"};
        default: return {};
    }
}

// Extends a copy of the list and sets it whole, so the designs already supported stay. It has to
// run before fitResolution reads the chosen one.
void supportTabletDesign() {
    auto& resolutions = ZTResolutionHelper::sharedResolutionHelper();
    std::vector<ZTResolution> supported = resolutions.getSupportResolutions();
    supported.emplace_back(kZTResolution768x1024);
    resolutions.setSupportResolutions(std::move(supported));
}

}  // namespace

bool GameApp::onLaunch() {
    // The delegate is a private base, so this conversion compiles only inside the class.
    ZTKitDelegate::setCurrent(this);
    wireScenes();
    if (m_switches.tabletDesign) supportTabletDesign();
    fitResolution();
    shared<Director>().setAnimationInterval(kFrameSeconds);
    // The keys go in before the first scene is built, since building it may already load textures.
    if (kGameTextureEncrptionEnable) {
        shared<TextureCache>().setKey({kGameTexturePvrSecretKey1, kGameTexturePvrSecretKey2, kGameTexturePvrSecretKey3,
                                       kGameTexturePvrSecretKey4});
    }
    const bool developer = m_switches.languageTest || m_switches.resolutionTest;
    shared<Director>().replaceScene(
        developer ? TestLayer::scene(m_switches.languageTest, m_switches.resolutionTest, fitResolution)
                  : SplashLayer::scene());
    return true;
}

void GameApp::wireScenes() {
    SceneRouter::wire({.loading = LoadingLayer::scene, .play = PlayLayer::scene, .editor = ConfigLayer::scene});
}

void GameApp::fitResolution() {
    const auto& resolution = ZTResolutionHelper::sharedResolutionHelper();
    // Every scene is laid out upright, so a wide surface gets bars at its sides.
    const Size design = resolution.getDesignResolution();
    // A design of 2048x1536 is handed on as 1536x2048, and one of 768x1024 stays as it is.
    shared<View>().setDesignSize({std::min(design.width, design.height), std::max(design.width, design.height)});
    shared<View>().setContentScale(resolution.getFitContentScale());

    // The layout's own folder stands first and the borrowed ones last, so that its own pictures
    // come before shared ones.
    std::vector<std::string> folders{resolution.getSearchPatch(), "Sound", "Font"};
    for (std::string& folder : borrowedFolders(resolution.getResolutionType())) folders.push_back(std::move(folder));
    shared<FileSystem>().setSearchPaths(std::move(folders));
}

void GameApp::onEnterBackground() {
    shared<Director>().stopAnimation();
    shared<Audio>().pauseMusic();
    // The system may end an app in the background without another call, so both saves happen here.
    DataSource::saveDataSource();
    ZTAdKitHelper::saveAdKitData();
    scheduleLocalNotifications();
}

void GameApp::scheduleLocalNotifications() {
    ZTLocalNotification::cancelAllNotifications();
}

void GameApp::onEnterForeground() {
    shared<Director>().startAnimation();
    ZTAdKitHelper::checkReward();
    ZTDateKitHelper::sharedDateKitHelper().requestServerTime(kServerTimeoutSeconds);
    shared<Audio>().resumeMusic();
    // Posted last, so that listeners find the animation running and the time request already made.
    shared<NotificationCenter>().post(kNotificationApplicationWillEnterForeground);
}

bool GameApp::didRemoveAds() const {
    return appInfo().getDidRemoveAd();
}

void GameApp::creditCoins(int coins) {
    gameUser().addTotalCoins(coins);
    // The kit notes at once that they are paid, and would never pay them again.
    DataSource::saveDataSource();
}
