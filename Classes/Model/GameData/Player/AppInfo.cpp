/*
 * Keeps the app's own saved state: the version last run, the rating prompt and the pace of
 * full-screen ads. Finished games add to a running total that is compared with a threshold from
 * the online parameters.
 */
#include "Model/GameData/Player/AppInfo.h"

#include <algorithm>

#include "Model/GameData/Player/SavedFields.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/core/Saturate.h"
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

// `exchange` stores the running version and returns the old one, so a second call reports no
// change. An empty version leaves the stored one alone.
bool AppInfo::updateVersion() {
    const std::string running = currentAppVersion();
    return !running.empty() && std::exchange(m_localAppVersion, running) != running;
}

void AppInfo::setShowRatePlayTimes(int games) {
    m_showRatePlayTimes = std::min(games, kLatestRatePrompt);
}

void AppInfo::addShowRatePlayTimes(int games) {
    // The sum saturates before the cap applies: 15 + 10 gives 20, and a huge value cannot wrap
    // round.
    setShowRatePlayTimes(engine::saturatedSum(m_showRatePlayTimes, games));
}

void AppInfo::showInterstitialAD(bool won) {
    const int threshold = engine::parseInt(ZTUmengHelper::getConfigParams("InterstitialAd").value_or("1"));
    // A threshold below 1 turns the ads off, and games are not counted meanwhile.
    if (threshold < 1) return;
    m_interstitialAd += won ? kPaceOfAWin : kPaceOfALoss;
    if (m_interstitialAd < static_cast<float>(threshold)) return;
    // Any excess is dropped. At threshold 1 every win shows an ad, while losses alone need three:
    // 0.4, 0.8, 1.2.
    m_interstitialAd = 0;
    ZTAdController::showInterstitialAd();
}

template <class Self, class Visit>
void AppInfo::forEachSavedField(Self& info, const Visit& visit) {
    visit("localAppVersion", info.m_localAppVersion, "1.0.0");
    visit("didRate", info.m_didRate, false);
    visit("showRatePlayTimes", info.m_showRatePlayTimes, kFirstRatePrompt);
    visit("playGameTimes", info.m_playGameTimes, 0);
    visit("didRemoveAd", info.m_didRemoveAd, false);
    visit("InterstitialAd", info.m_interstitialAd, 0);
}

void AppInfo::encodeWithCoder(ZTCoder& coder) const {
    forEachSavedField(*this, SavedFieldWriter(coder));
}

void AppInfo::initWithCoder(const ZTCoder& coder) {
    forEachSavedField(*this, SavedFieldReader(coder));
    // Not among the saved fields, so it is cleared on each load.
    m_isUmengGuideNewUser = false;
}
