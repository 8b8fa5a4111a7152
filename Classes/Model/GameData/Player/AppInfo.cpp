#include "Model/GameData/Player/AppInfo.h"

#include <algorithm>

#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/core/Text.h"

using namespace zentar;

namespace {

constexpr int kLatestRatePrompt = 20;
constexpr float kPaceOfAWin = 1;
constexpr float kPaceOfALoss = 0.4f;

}  // namespace

std::string AppInfo::currentAppVersion() {
    return ZTGameCommon::getAppVersion();
}

std::string AppInfo::appName() {
    return ZTGameCommon::getAppName();
}

bool AppInfo::updateVersion() {
    const std::string running = currentAppVersion();
    return !running.empty() && std::exchange(m_localAppVersion, running) != running;
}

void AppInfo::setShowRatePlayTimes(int games) {
    m_showRatePlayTimes = std::min(games, kLatestRatePrompt);
}

void AppInfo::showInterstitialAD(bool won) {
    const int threshold = engine::parseInt(ZTUmengHelper::getConfigParams("InterstitialAd").value_or("1"));
    if (threshold < 1) return;
    interstitialAd += won ? kPaceOfAWin : kPaceOfALoss;
    if (interstitialAd < static_cast<float>(threshold)) return;
    interstitialAd = 0;
    ZTAdController::showInterstitialAd();
}

void AppInfo::encodeWithCoder(ZTCoder& coder) const {
    coder.encodeStringForKey(m_localAppVersion, "localAppVersion");
    coder.encodeBoolForKey(didRate, "didRate");
    coder.encodeIntForKey(m_showRatePlayTimes, "showRatePlayTimes");
    coder.encodeIntForKey(playGameTimes, "playGameTimes");
    coder.encodeBoolForKey(didRemoveAd, "didRemoveAd");
    coder.encodeFloatForKey(interstitialAd, "InterstitialAd");
}

void AppInfo::initWithCoder(const ZTCoder& coder) {
    m_localAppVersion = coder.decodeStringForKey("localAppVersion", "1.0.0");
    didRate = coder.decodeBoolForKey("didRate");
    m_showRatePlayTimes = coder.decodeIntForKey("showRatePlayTimes", kFirstRatePrompt);
    playGameTimes = coder.decodeIntForKey("playGameTimes");
    didRemoveAd = coder.decodeBoolForKey("didRemoveAd");
    interstitialAd = coder.decodeFloatForKey("InterstitialAd");
    isUmengGuideNewUser = false;
}
