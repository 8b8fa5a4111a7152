/// What a dialog may ask of the play scene that it sits on.
#pragma once

#include <vector>

class GameData;
enum ActivityTaskType : int;

class PlayHost {
public:
    /// The level in play.
    virtual GameData& getGameData() = 0;

    /// Redraws the moves, the goals and the boosters' counts.
    virtual void refreshUI() = 0;
    virtual void refreshCoinAndLives() = 0;
    /// Slide the coin and lives counters into view and out of it.
    virtual void showCoinInfo() = 0;
    virtual void hideCoinInfo() = 0;

    /// Slides in tips for the daily missions of these kinds.
    virtual void showActivityTips(const std::vector<ActivityTaskType>& taskTypes) = 0;
    /// Announces the restart, and then opens the level-start dialog.
    virtual void showRestartBar() = 0;
    virtual void shareGame() = 0;

protected:
    ~PlayHost() = default;
};
