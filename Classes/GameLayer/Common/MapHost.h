/// What a dialog may ask of the map that it sits on.
#pragma once

#include <vector>

enum ActivityTaskType : int;

class MapHost {
public:
    virtual void refreshCoinAndLiveInfo() = 0;
    virtual void refreshVideoButton() = 0;
    virtual void refreshActivityButton() = 0;
    virtual void refreshChallengeNum() = 0;
    /// The map leaves the news of cached videos to the video dialog while that is open; this takes it up again.
    virtual void observeVideoCache() = 0;

    /// Slides in tips for the daily missions of these kinds.
    virtual void showActivityTips(const std::vector<ActivityTaskType>& taskTypes) = 0;
    /// The burst of coins from the welcome gift to the coin counter.
    virtual void runCoinsAction() = 0;

    // The dialogs of the map's entry sequence hand it on with these.
    virtual void showHeadMoveAni() = 0;
    virtual void challengeAlertGuideEnd() = 0;

protected:
    ~MapHost() = default;
};
