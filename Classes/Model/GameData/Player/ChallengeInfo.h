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

class ChallengeInfo final : public zentar::ZTCoding {
public:
    /// The record of a challenge that the player, having reached that level, sees for the first time.
    static ChallengeInfo firstSight(const ChallengeCfg& cfg, int reachedLevel);

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    /// On the local clock; 0 while it has not started.
    double getStartTime() const { return m_startTime; }
    void setStartTime(double time) { m_startTime = time; }
    ChallengeStatus getStatus() const { return m_status; }
    void setStatus(ChallengeStatus status) { m_status = status; }

    bool canBeShow() const { return m_status >= ChallengeStatusLocked && m_status <= ChallengeStatusClaimed; }
    void refreshByLevel(const ChallengeCfg& cfg, int reachedLevel);
    void refreshByTime();
    /// Pays the rewards and saves, whatever the status was.
    void claim();

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

private:
    template <class Self, class Visit>
    static void forEachSavedField(Self& info, const Visit& visit);

    int m_id = 0;
    double m_startTime = 0;
    ChallengeStatus m_status = ChallengeStatusUnavailable;
};
