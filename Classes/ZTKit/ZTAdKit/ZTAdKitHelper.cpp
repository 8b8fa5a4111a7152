/*
 * Picks the featured game to show, limits how often the dialog appears, and follows clicked games
 * until their install earns points. The constructor reads the remote settings and then the cache.
 * showFeatureAlert takes units from the feature list, clickedToInstallAdUnit notes those that were
 * clicked, and payForInstalls pays for the noted ones that are now installed and remembers their
 * IDs so that they do not pay again. save and load must agree on the cache keys.
 */
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"

#include <algorithm>

#include "BuildSettings.h"
#include "ZTKit/Data/ZTKeyedArchiver.h"
#include "ZTKit/Date/ZTDate.h"
#include "ZTKit/Platform/ZTPointWallHandler.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/ZTAdKit/ZTAdAlertBase.h"
#include "engine/core/Text.h"
#include "engine/core/Values.h"
#include "engine/services/FileSystem.h"

using namespace engine;

namespace zentar {
namespace {

std::string cachePath() {
    return shared<FileSystem>().getWritablePath() + "ztadkitdata.bin";
}

bool hasPassed(int seconds, const std::optional<ZTAdDate>& since) {
    // No date counts as passed, so a first run does not wait. With 3600 seconds, a date 3599
    // seconds ago has not passed and one 3600 seconds ago has. If the clock is set back, the
    // difference turns negative and the wait grows.
    return !since || ZTAdDate::create().secondsSinceDate(since) >= seconds;
}

void report(ZTAdType type, const std::string& label) {
    ZTUmengHelper::event(type == ZTAdType::Featured ? "ZTAdKitFeatured" : "ZTAdKitPointWall", label);
}

Array* toArray(const ZTAdUnitList& units) {
    Array* array = Array::create();
    for (const auto& unit : units) array->add(unit);
    return array;
}

ZTAdUnit* decodeUnit(const ZTCoder* coder) {
    if (!coder) return nullptr;
    ZTAdUnit* unit = ZTAdUnit::create();
    unit->initWithCoder(*coder);
    return unit;
}

ZTAdUnitList decodeUnits(const Array* coded) {
    ZTAdUnitList units;
    if (coded)
        for (const auto* coder : coded->all<ZTCoder>()) units.emplace_back(decodeUnit(coder));
    return units;
}

}  // namespace

ZTAdKitHelper::ZTAdKitHelper() {
    if (const auto rate =
            ZTUmengHelper::getConfigDigit("ZTAdKitFeatureAlertDisplay", static_cast<int>(ZTAdDisplayRate::Daily)))
        m_displayRate = static_cast<ZTAdDisplayRate>(*rate);
    // Rewards are off only for exactly "0"; any other text leaves them on.
    m_shouldReward = ZTUmengHelper::getConfigParams("ZTAdKitShouldReward") != "0";
    m_requestManager.setDelegate(this);
    load();
}

void ZTAdKitHelper::prepareFeatureGames() {
    // The date is set only when a list arrives, so a request that brings none does not use up the
    // day.
    if (hasPassed(kSecondsPerDay, m_updateFeatureListDate)) m_requestManager.loadFeatureList();
}

void ZTAdKitHelper::didLoadFeatureList(ZTAdUnitList units) {
    m_featureUnitList = std::move(units);
    m_updateFeatureListDate = ZTAdDate::create();
    // The index counts positions in the old list and means nothing in the new one.
    m_featureGameIndex = 0;
}

bool ZTAdKitHelper::showFeatureAlert(ZTAdAlertBase* alert, Node* node, bool rewardOnly) {
    if (!alert || !node || (rewardOnly && !m_shouldReward)) return false;
    if (m_featureUnitList.empty()) {
        // The new list comes in through didLoadFeatureList, so this call shows nothing and a later
        // one can.
        prepareFeatureGames();
        return false;
    }
    // The time is checked first because takeNextUnit moves the index and drops units, which should
    // not happen when nothing may be shown.
    const ZTAdUnit* unit = isAlertDue() ? takeNextUnit(rewardOnly) : nullptr;
    if (!unit) return false;

    report(ZTAdType::Featured, format("%s_Display", unit->getAppNameEn().c_str()));
    m_showFeatureAlertDate = ZTAdDate::create();
    alert->reload(unit);
    alert->showInNode(node);
    return true;
}

bool ZTAdKitHelper::isAlertDue() const {
    switch (m_displayRate) {
        case ZTAdDisplayRate::Never: return false;
        case ZTAdDisplayRate::Hourly: return hasPassed(kSecondsPerHour, m_showFeatureAlertDate);
        case ZTAdDisplayRate::Daily: return hasPassed(kSecondsPerDay, m_showFeatureAlertDate);
        // Also catches a remote number that matches no listed rate, since the constructor casts it
        // unchecked. Such a rate sets no waiting time.
        default: return true;
    }
}

ZTAdUnit* ZTAdKitHelper::takeNextUnit(bool rewardOnly) {
    // The loop walks a copy, because erasing from m_featureUnitList would shift the entries still
    // to be visited.
    const ZTAdUnitList candidates = m_featureUnitList;
    // An index past the end starts over: once the last of three units is taken it is 3, and the
    // next call begins at 0.
    const std::size_t first = m_featureGameIndex < candidates.size() ? m_featureGameIndex : 0;
    for (std::size_t i = first; i < candidates.size(); ++i) {
        ZTAdUnit* unit = candidates[i];
        // Skipped but not erased, as a unit without points can still be shown when rewardOnly is
        // false.
        if (rewardOnly && unit->getPoints() <= 0) continue;
        if (!unit->isThisGame() && !unit->isInstalled() && !isGetReward(unit)) {
            m_featureGameIndex = i + 1;
            return unit;
        }
        // This game itself, an installed game or one already rewarded leaves the list until the
        // next one is loaded.
        std::erase(m_featureUnitList, unit);
    }
    m_featureGameIndex = 0;
    return nullptr;
}

void ZTAdKitHelper::clickedToInstallAdUnit(ZTAdType adType, ZTAdUnit* unit) {
    if (!unit) return;
    report(adType, format("%s_Click", unit->getAppNameEn().c_str()));

    // A repeated click only refreshes the price and points, so the ad type of the first click
    // stays and is the one reported on install. A unit without an ID has no key and is not noted.
    if (auto* clicked = m_clickedUnits->get<ZTAdUnit>(unit->getAppID())) {
        clicked->setPrice(unit->getPrice());
        clicked->setPoints(unit->getPoints());
    } else if (!unit->getAppID().empty()) {
        unit->setAdType(adType);
        m_clickedUnits->set(unit->getAppID(), unit);
    }
}

bool ZTAdKitHelper::isGetReward(const ZTAdUnit* unit) const {
    return unit && !unit->getAppID().empty() &&
           std::count(m_rewardedUnitIDs.begin(), m_rewardedUnitIDs.end(), unit->getAppID()) > 0;
}

bool ZTAdKitHelper::hasRewardFeatureAds() const {
    // Does not look at whether the game is installed, so true is no promise that showFeatureAlert
    // will find a unit.
    const auto earnsCoins = [this](const ZTAdUnit* unit) { return unit->getPoints() > 0 && !isGetReward(unit); };
    return m_shouldReward && std::any_of(m_featureUnitList.begin(), m_featureUnitList.end(), earnsCoins);
}

void ZTAdKitHelper::checkReward() {
    // Does nothing when the helper does not exist yet, rather than creating it and reading the
    // cache just for this.
    if (auto* kit = sharedIfCreated<ZTAdKitHelper>()) kit->payForInstalls();
}

void ZTAdKitHelper::payForInstalls() {
    Array* toPay = Array::create();
    // Iterates over a copy of the entries, because the loop removes from the dictionary.
    for (const Dictionary::Entry& entry : std::vector(m_clickedUnits->begin(), m_clickedUnits->end())) {
        auto* unit = m_clickedUnits->get<ZTAdUnit>(entry.key);
        if (!isGetReward(unit)) {
            // A game not installed yet stays noted, and the next check looks at it again.
            if (!unit->isInstalled()) continue;
            if (unit->getPoints() > 0) toPay->add(unit);
            // Noted even when the unit is worth 0 points, so a later click on the same game cannot
            // earn any.
            m_rewardedUnitIDs.push_back(unit->getAppID());
            report(unit->getAdType(), format("%s_Install", unit->getAppNameEn().c_str()));
        }
        m_clickedUnits->remove(entry.key);
    }
    if (toPay->empty()) return;
    ZTPointWallHandler::didRecievePoint(toPay, ZTAdPlatform::ZTAdKit);
    // Puts the new rewarded IDs in the cache, so that the next launch does not pay for the same
    // installs.
    save();
}

void ZTAdKitHelper::saveAdKitData() {
    if (const auto* kit = sharedIfCreated<ZTAdKitHelper>()) kit->save();
}

void ZTAdKitHelper::save() const {
    Array* rewarded = Array::create();
    for (const std::string& id : m_rewardedUnitIDs) rewarded->add(String::create(id));

    ZTCoder cache;
    cache.encodeDictionaryForKey(m_clickedUnits, "clickedUnits");
    cache.encodeArrayForKey(rewarded, "rewardedUnitIDs");
    cache.encodeArrayForKey(toArray(m_featureUnitList), "featureUnitList");
    cache.encodeArrayForKey(toArray(m_wallUnitList), "wallUnitList");
    // A date that was never set is left out and loads as nullopt, which hasPassed treats as due.
    if (m_updateFeatureListDate) cache.encodeObjectForKey(&*m_updateFeatureListDate, "updateFeatureListDate");
    if (m_showFeatureAlertDate) cache.encodeObjectForKey(&*m_showFeatureAlertDate, "showFeatureAlertDate");
    cache.encodeIntForKey(static_cast<int>(m_featureGameIndex), "featureGameIndex");
    ZTKeyedArchiver::archiveDictionarytoFile(cache.getEncodeDic(), kAdKitKey, cachePath());
}

void ZTAdKitHelper::load() {
    const ZTCoder cache(ZTKeyedArchiver::unarchiveFromFile(kAdKitKey, cachePath()));
    if (const Dictionary* clicked = cache.decodeDictionaryForKey("clickedUnits"))
        for (const Dictionary::Entry& entry : *clicked)
            m_clickedUnits->set(entry.key, decodeUnit(clicked->get<ZTCoder>(entry.key)));
    if (const Array* rewarded = cache.decodeArrayForKey("rewardedUnitIDs"))
        for (const auto* id : rewarded->all<String>()) m_rewardedUnitIDs.push_back(id->value());
    m_featureUnitList = decodeUnits(cache.decodeArrayForKey("featureUnitList"));
    m_wallUnitList = decodeUnits(cache.decodeArrayForKey("wallUnitList"));
    m_updateFeatureListDate = decodeRecord<ZTAdDate>(cache.decodeObjectForKey("updateFeatureListDate"));
    m_showFeatureAlertDate = decodeRecord<ZTAdDate>(cache.decodeObjectForKey("showFeatureAlertDate"));
    // A negative number would become a huge one in the cast. One that is too large for the list is
    // handled by takeNextUnit.
    m_featureGameIndex = static_cast<std::size_t>(std::max(0, cache.decodeIntForKey("featureGameIndex")));
}

}  // namespace zentar
