/// Where the player stands with one daily mission today.
#pragma once

#include "Model/GameData/Board/Cell.h"
#include "Model/GameData/Config/RewardCfgs.h"
#include "ZTKit/Data/ZTCoder.h"

enum ActivityTaskStatus : int { ActivityTaskStatusRunning = 1, ActivityTaskStatusCompleted, ActivityTaskStatusClaimed };

/// The activity points that open the three chests.
inline constexpr std::array kActivityBoxPoints{20, 60, 100};

class ActivityTaskInfo final : public zentar::ZTCoding {
public:
    /// Null when the configuration has no such mission.
    const ActivityTaskCfg* getCfg() const;
    /// In the current language.
    std::string getDes() const;

    /// Starts it afresh for today.
    void restart();
    void refreshCollectType();
    /// Completes a running mission whose counter has reached the target.
    void refreshStats();
    /// Takes the points of a completed mission; saves either way.
    void claim();
    /// Sends the analytics event "DailyMission" about this mission.
    void report(std::string_view what) const;

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

    int getID() const { return m_id; }
    void setID(int id) { m_id = id; }
    /// The tip that it can be claimed has been shown today.
    bool getTipCanClaim() const { return m_tipCanClaim; }
    void setTipCanClaim(bool shown) { m_tipCanClaim = shown; }
    double getStartTime() const { return m_startTime; }
    void setStartTime(double time) { m_startTime = time; }
    ActivityTaskStatus getStatus() const { return m_status; }
    void setStatus(ActivityTaskStatus status) { m_status = status; }
    /// Today's colour, kept by the first tier of the colour mission.
    DotType getCollectTypes() const { return m_collectTypes; }
    void setCollectTypes(DotType colour) { m_collectTypes = colour; }

private:
    template <class Self, class Visit>
    static void forEachSavedField(Self& task, const Visit& visit);

    int m_id = 0;
    bool m_tipCanClaim = false;
    double m_startTime = 0;
    ActivityTaskStatus m_status = ActivityTaskStatusRunning;
    DotType m_collectTypes = kDotNone;
};
