/*
 * Builds the feature buttons of the map, wires each to its action and pays the reward for inviting
 * friends. The buttons are children of the menu, and the pointers kept here only reach them for
 * later refreshes. The order of creation matters: the invite button is placed by whether the
 * challenge button is visible, the video button mirrors the daily bonus, and the missions' button
 * is built from the video button.
 */
#include "GameLayer/MapLayer/Hud/FeatureButtons.h"

#include "GameLayer/Alert/Challenges/ChallengeAlert.h"
#include "GameLayer/Alert/DailyBonus/DailyBonusAlert.h"
#include "GameLayer/Alert/Gifts/ShareResultAlert.h"
#include "GameLayer/Alert/Gifts/VideoAlert.h"
#include "GameLayer/Alert/Missions/ActivityAlert.h"
#include "GameLayer/MapLayer/Hud/ActivityButton.h"
#include "GameLayer/MapLayer/Hud/ChallengeButton.h"
#include "GameLayer/MapLayer/Hud/DailyBonusButton.h"
#include "GameLayer/MapLayer/Hud/InviteButton.h"
#include "GameLayer/MapLayer/Hud/VideoButton.h"
#include "GameLayer/MapLayer/SceneParts.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/Social/ZTFacebookHelper.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr int kInviteRewardCoins = 20;

void reportInvitation(std::string_view what) {
    ZTUmengHelper::event("InviteFriends", {{"InviteFriends", what}});
}

}  // namespace

FeatureButtons::FeatureButtons(Layer& map, Menu& menu) : m_map(map) {
    m_pDailyBonusItem = menu.addChild(make<DailyBonusButton>());
    m_pDailyBonusItem->setCallback(withClick([this] { dailyBonusItemAction(); }));

    createChallengeItem(menu);

    if (AppSetting::ifShowFaceBook()) {
        // The visibility is passed as a plain bool, so the row is chosen once; a challenge button
        // shown or hidden later does not move this one.
        m_pInviteItem = menu.addChild(make<InviteButton>(m_pChallengeItem->isVisible()));
        m_pInviteItem->setCallback(inviteItemAction);
    }

    // Mirrors the daily bonus about the middle of the screen, at the same height: on a screen 640
    // wide, an x of 60 becomes 580.
    const Point oppositeDailyBonus{winSize().width - m_pDailyBonusItem->getPosition().x,
                                   m_pDailyBonusItem->getPosition().y};
    // The callback goes through this class, so the end of a countdown refreshes the missions'
    // button too. The video button's own constructor refreshes only itself, as m_pActivityItem is
    // still null here.
    m_pVideoItem = menu.addChild(make<VideoButton>(oppositeDailyBonus, [this] { refreshVideoButton(); }));
    m_pVideoItem->setCallback(withClick([this] { videoItemAction(); }));

    m_pActivityItem = menu.addChild(make<ActivityButton>(*m_pVideoItem));
    m_pActivityItem->setCallback(withClick([this] { activityItemAction(); }));
}

void FeatureButtons::createChallengeItem(Menu& menu) {
    m_pChallengeItem = menu.addChild(make<ChallengeButton>());
    m_pChallengeItem->setCallback(withClick([this] { challengeItemAction(); }));
}

const Node& FeatureButtons::getChallengeItem() const {
    return *m_pChallengeItem;
}

void FeatureButtons::refreshChallengeNum() {
    m_pChallengeItem->refreshChallengeNum();
}

void FeatureButtons::refreshVideoButton() {
    m_pVideoItem->refreshVideoButton();
    refreshActivityButton();
}

void FeatureButtons::refreshActivityButton() {
    m_pActivityItem->refreshActivityButton();
}

void FeatureButtons::observeVideoCache() {
    shared<NotificationCenter>().addObserver(&m_map, kNotificationVideoAdsDidCache, [this] { refreshVideoButton(); });
}

void FeatureButtons::observeInvitations() {
    auto& centre = shared<NotificationCenter>();
    centre.addObserver(&m_map, kZTNotificationFacebookDidInviteFriendsSuccess, [this] { showInviteSucAlert(); });
    centre.addObserver(&m_map, kZTNotificationFacebookDidInviteFriendsFailed, [this] { showInviteFailAlert(); });
}

void FeatureButtons::dailyBonusItemAction() {
    DailyBonusAlert::create()->showOver(&m_map);
}

void FeatureButtons::challengeItemAction() {
    ChallengeAlert::create()->showOver(&m_map);
}

void FeatureButtons::inviteItemAction() {
    ZTFacebookHelper::inviteFriends();
    // Counts the press, whatever comes of it; "RewardCoins" is reported only once the coins have
    // been paid.
    reportInvitation("PressInvite");
}

void FeatureButtons::videoItemAction() {
    // From here a newly cached video no longer refreshes the button, until observeVideoCache is
    // called again.
    shared<NotificationCenter>().removeObserver(&m_map, kNotificationVideoAdsDidCache);
    VideoAlert::create()->showOver(&m_map);
}

void FeatureButtons::activityItemAction() {
    ActivityAlert::create()->showOver(&m_map);
}

void FeatureButtons::showInviteSucAlert() {
    GameUser& user = gameUser();
    // The reward is paid once per player, so a later success shows no alert and adds no coins.
    if (user.getInviteGiftSended()) return;

    // Like that of a failure, this result leaves the back key to the map.
    ShareResultAlert::create(true, SocialResultAlertTypeInvite)->showInNode(&m_map, true);
    if (m_pInviteItem) m_pInviteItem->showRewardPaid();
    user.addTotalCoins(kInviteRewardCoins);
    user.setInviteGiftSended(true);
    // Saved after both the coins and the marker are set, so that one save holds the payment and
    // what stops a second one.
    DataSource::saveDataSource();
    reportInvitation("RewardCoins");
}

void FeatureButtons::showInviteFailAlert() {
    ShareResultAlert::create(false, SocialResultAlertTypeInvite)->showInNode(&m_map, true);
}
