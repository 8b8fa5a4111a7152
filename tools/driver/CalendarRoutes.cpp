/*
 * Puts a player into chosen states of the daily features, and presses through the activity
 * dialogs. The first three functions change the user's data directly, while the others find a
 * button by its image name, with the chest's number in it.
 */
#include "tools/driver/CalendarRoutes.h"

#include "Model/GameData/Player/GameUser.h"
#include "Model/GameData/Player/LocalTime.h"
#include "engine/core/Text.h"

using engine::format;
using zentar::kSecondsPerHour;

void claimedHoursAgo(GameUser& user, int step, double hours) {
    user.setDailyRewardStep(step);
    // Counted back from local time: 25 hours put the claim 90000 seconds ago.
    user.setLastDailyRewardTime(localNow() - hours * kSecondsPerHour);
}

void beganChallengeHoursAgo(GameUser& user, double hours) {
    ChallengeInfo& challenge = user.getChallengeInfos()[1];
    challenge.setID(1);
    challenge.setStatus(ChallengeStatusOpening);
    challenge.setStartTime(localNow() - hours * kSecondsPerHour);
}

void finishMissions(GameUser& user, bool claimed) {
    user.refreshTodayActivityTasks();
    for (auto& [id, mission] : user.getActivityTaskInfos()) {
        // The count is raised to the mission's target along with the status, so that the two
        // agree.
        user.setActivityTargetCounts(mission.getCfg()->getType(), mission.getCfg()->getTargetNum());
        mission.setStatus(claimed ? ActivityTaskStatusClaimed : ActivityTaskStatusCompleted);
    }
}

void openChest(GameDriver& game, int chest) {
    press(game, "MapLayerUI/activity_bg.png");
    press(game, format("ActivityAlert/box%d.png", chest));
}

void shuffleBoxes(GameDriver& game, int chest) {
    press(game, format("ActivityBoxAlert/open%d.png", chest), 2.5f);
}

void pickBox(GameDriver& game, int chest) {
    press(game, format("ActivityBoxAlert/close%d.png", chest), 2.5f);
}
