#include "ZTKit/ZTAdKit/ZTAdRequestManager.h"

#include <algorithm>

#include "ZTKit/Data/ZTJSON.h"
#include "ZTKit/Platform/ZTServers.h"
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"
#include "engine/services/HttpClient.h"

using namespace engine;

namespace zentar {
namespace {

const char* featureListPathOf(ZTAdKitPlatform platform) {
    switch (platform) {
        case ZTAdKitPlatform::IPhone: return "/FeaturedGames/Featured-iPhone.txt";
        case ZTAdKitPlatform::IPad: return "/FeaturedGames/Featured-iPad.txt";
        case ZTAdKitPlatform::Android: return "/FeaturedGames/Featured-Android.txt";
    }
    return "/FeaturedGames/Featured-WP.txt";
}

bool suitsPlayer(const ZTAdUnit& unit) {
    return unit.hasPlainAppID() && !unit.isThisGame() && !unit.isInstalled() &&
           (!unit.isOnlyChinese() || ZTLanguageHelper::isChinese());
}

/// New games first, and among equals those of this game's kind.
bool comesBefore(const RefPtr<ZTAdUnit>& a, const RefPtr<ZTAdUnit>& b) {
    const auto rank = [](const ZTAdUnit& unit) { return std::pair(!unit.isNew(), unit.getAppType() != kAppType); };
    return rank(*a) < rank(*b);
}

}  // namespace

std::string ZTAdRequestManager::getFeatureListUrl() {
    const auto& servers = shared<ZTServers>();
    return servers.url(servers.featuredGamesHost, featureListPathOf(ZTAdKitHelper::getPlatform()));
}

void ZTAdRequestManager::loadFeatureList() {
    if (std::exchange(m_loading, true)) return;
    shared<HttpClient>().get(getFeatureListUrl(), [self = WeakPtr(this)](const HttpResponse& response) {
        if (self) self->didReceiveFeatureList(response);
    });
}

void ZTAdRequestManager::didReceiveFeatureList(const HttpResponse& response) {
    m_loading = false;
    if (!m_delegate) return;
    if (!response.succeeded) return m_delegate->didLoadFeatureListFailed(response.error);

    if (auto units = parseFeatureList(response.body)) return m_delegate->didLoadFeatureList(std::move(*units));
    m_delegate->didLoadFeatureListFailed("Parser Failed");
}

std::optional<ZTAdUnitList> ZTAdRequestManager::parseFeatureList(const std::string& body) {
    const auto* reply = ZTJSON::dictionaryWithString(body);
    const auto* games = reply ? reply->get<Array>("FeaturedGames") : nullptr;
    if (!games) return std::nullopt;

    ZTAdUnitList units;
    for (const auto* game : games->all<Dictionary>())
        if (ZTAdUnit* unit = ZTAdUnit::create(*game); suitsPlayer(*unit)) units.emplace_back(unit);
    std::stable_sort(units.begin(), units.end(), comesBefore);
    return units;
}

}  // namespace zentar
