/// Where the player stands with one challenge.
#pragma once

#include "Model/GameData/Config/RewardCfgs.h"
#include "ZTKit/Data/ZTCoder.h"

enum ChallengeStatus : int {
    ChallengeStatusUnavailable,  ///< Its levels were already passed when it was first seen.
    ChallengeStatusLocked,
    ChallengeStatusOpening,
    ChallengeStatusFailed,
    ChallengeStatusSuccess,
    ChallengeStatusClaimed,
};

struct ChallengeInfo final : zentar::ZTCoding {
    /// The record of a challenge that the player, having reached that level, sees for the first time.
    static ChallengeInfo firstSight(const ChallengeCfg& cfg, int reachedLevel);

    int key() const { return id; }
    bool canBeShow() const { return status >= ChallengeStatusLocked && status <= ChallengeStatusClaimed; }
    void refreshByLevel(const ChallengeCfg& cfg, int reachedLevel);
    void refreshByTime();
    /// Pays the rewards and saves, whatever the status was.
    void claim();

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

    int id = 0;
    /// On the local clock; 0 while it has not started.
    double startTime = 0;
    ChallengeStatus status = ChallengeStatusUnavailable;

private:
    template <class Self, class Visit>
    static void forEachSavedField(Self& info, const Visit& visit);
};
