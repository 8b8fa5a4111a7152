/// The buttons down both edges of the map, and what pressing each does.
#pragma once

#include "engine/scene/Menu.h"

class ActivityButton;
class ChallengeButton;
class DailyBonusButton;
class InviteButton;
class VideoButton;

class FeatureButtons {
public:
    FeatureButtons(engine::Layer& map, engine::Menu& menu);

    const engine::Node& getChallengeItem() const;

    void refreshChallengeNum();
    /// The missions' button follows, as it makes room for the video's countdown.
    void refreshVideoButton();
    void refreshActivityButton();

    // The map is the observer, so these end when it leaves.
    void observeVideoCache();
    void observeInvitations();

private:
    void createChallengeItem(engine::Menu& menu);

    void dailyBonusItemAction();
    void challengeItemAction();
    static void inviteItemAction();
    void videoItemAction();
    void activityItemAction();

    void showInviteSucAlert();
    void showInviteFailAlert();

    engine::Layer& m_map;
    DailyBonusButton* m_pDailyBonusItem = nullptr;
    ChallengeButton* m_pChallengeItem = nullptr;
    InviteButton* m_pInviteItem = nullptr;  // Null where the social network is not offered.
    VideoButton* m_pVideoItem = nullptr;
    ActivityButton* m_pActivityItem = nullptr;
};
