/// Where the player stands with one daily mission today.
#pragma once

#include "Model/GameData/Board/Cell.h"
#include "Model/GameData/Config/RewardCfgs.h"
#include "ZTKit/Data/ZTCoder.h"

enum ActivityTaskStatus : int { ActivityTaskStatusRunning = 1, ActivityTaskStatusCompleted, ActivityTaskStatusClaimed };

/// The activity points that open the three chests.
inline constexpr std::array kActivityBoxPoints{20, 60, 100};

struct ActivityTaskInfo final : zentar::ZTCoding {
    int key() const { return id; }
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

    int id = 0;
    /// The tip that it can be claimed has been shown today.
    bool tipCanClaim = false;
    double startTime = 0;
    ActivityTaskStatus status = ActivityTaskStatusRunning;
    /// Today's colour, kept by the first tier of the colour mission.
    DotType collectTypes = kDotNone;

private:
    template <class Self, class Visit>
    static void forEachSavedField(Self& task, const Visit& visit);
};
