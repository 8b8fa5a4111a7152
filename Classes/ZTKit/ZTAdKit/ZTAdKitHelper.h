/// Cross-promotion: which of the maker's games to show next and how often, and the coins for installing one.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ZTKit/ZTAdKit/ZTAdDate.h"
#include "ZTKit/ZTAdKit/ZTAdRequestManager.h"
#include "engine/core/Shared.h"

namespace engine {
class Node;
}

namespace zentar {

class ZTAdAlertBase;

enum class ZTAdKitPlatform { IPhone = 1, IPad, Android };

enum class ZTAdDisplayRate { Never, Always, Hourly, Daily };

/// A game moves from the featured list to the clicked units when install is pressed, and to the rewarded ids once it
/// is found installed. All three are kept in "ztadkitdata.bin".
class ZTAdKitHelper final : public ZTAdRequestManagerDelegate {
public:
    /// Reads the online parameters and the cache.
    ZTAdKitHelper();
    static ZTAdKitHelper& sharedAdKitHelper() { return engine::shared<ZTAdKitHelper>(); }

    /// Fetches the list, unless the one in hand is less than a day old.
    void prepareFeatureGames();
    /// Fills the dialog with the next game and shows it in the node. False when there is none, or it is too soon.
    bool showFeatureAlert(ZTAdAlertBase* alert, engine::Node* node, bool rewardOnly = false);
    void clickedToInstallAdUnit(ZTAdType adType, ZTAdUnit* unit);

    /// Whether the game's install has been paid for.
    bool isGetReward(const ZTAdUnit* unit) const;
    bool hasRewardFeatureAds() const;
    void save() const;

    // These two do nothing before the kit is first used.
    /// Pays for the clicked games that are now installed.
    static void checkReward();
    static void saveAdKitData();

    static ZTAdKitPlatform getPlatform() { return ZTAdKitPlatform::Android; }
    bool getShouldReward() const { return m_shouldReward; }
    ZTAdDisplayRate getFeatureAlertDisplayRate() const { return m_displayRate; }

    void didLoadFeatureList(ZTAdUnitList units) override;
    /// The old list stays, and the next preparation tries again.
    void didLoadFeatureListFailed(const std::string&) override {}
    void didLoadWallList(ZTAdUnitList) override {}
    void didLoadWallListFailed(const std::string&) override {}

private:
    void load();
    bool isAlertDue() const;
    /// Drops the games that it passes and that will never be worth showing.
    ZTAdUnit* takeNextUnit(bool rewardOnly);
    void payForInstalls();

    engine::RefPtr<engine::Dictionary> m_clickedUnits = engine::Dictionary::create();  // ZTAdUnits by app id.
    std::vector<std::string> m_rewardedUnitIDs;
    ZTAdUnitList m_featureUnitList;
    ZTAdUnitList m_wallUnitList;
    std::optional<ZTAdDate> m_updateFeatureListDate;
    std::optional<ZTAdDate> m_showFeatureAlertDate;
    std::size_t m_featureGameIndex = 0;
    ZTAdRequestManager m_requestManager;
    ZTAdDisplayRate m_displayRate = ZTAdDisplayRate::Always;
    bool m_shouldReward = true;
};

}  // namespace zentar
