/// The daily bonus, the challenges, and the daily missions with their chests.

#include "Model/GameData/Player/DataSource.h"
#include "tools/driver/CalendarRoutes.h"
#include "tools/screens/Screens.h"

namespace {

using Steps = std::function<void(GameDriver&)>;

// The claim is dated after the map is open but before the button is pressed, so the dialog opens
// on the changed player. `then` is copied into the screen, because the catalogue calls it long
// after this function has returned.
Screen dailyBonus(
    const std::string& state, int step, double hoursAgo, const Steps& then = [](GameDriver&) {}) {
    return {"daily-" + state, [=](GameDriver& game) {
                openMapAt(game, 12);
                claimedHoursAgo(gameUser(), step, hoursAgo);
                press(game, "MapLayerUI/bonus_bg.png");
                then(game);
            }};
}

void loseTheServer(GameDriver& game) {
    // Both time services have to fail, or the game could still get its answer from the other one.
    // They are changed before the trip to the background, so that whatever the game asks on its
    // return already finds them unavailable.
    game.java().setService("time.first", "unavailable");
    game.java().setService("time.second", "unavailable");
    game.sendToBackground();
    game.bringToForeground();
}

// Here the player is changed while the map is being opened, not afterwards as in `dailyBonus`. The
// hours decide the state: on level 8, 5 hours gives the running challenge and 30 the failed one.
Screen challenges(
    const std::string& state, int level, double hoursAgo, const Steps& then = [](GameDriver&) {}) {
    return {"challenges-" + state, [=](GameDriver& game) {
                openMapAt(game, level, [=](GameUser& user) { beganChallengeHoursAgo(user, hoursAgo); });
                press(game, "MapLayerUI/challenge_bg.png");
                then(game);
            }};
}

void showChallengeTutorial(GameDriver& game) {
    // No button is pressed to bring the tutorial up; the cleared flag is what sets this map apart
    // from an ordinary one.
    openMapAt(game, 6, [](GameUser& user) { user.setChallengeItemGuideed(false); });
    game.pass(1);
    game.pressBackKey();
    game.pass(2);
}

void showMissions(GameDriver& game) {
    openMapAt(game, 12, [](GameUser& user) {
        // The refresh comes first, so that the counts and statuses below are set on the list it
        // leaves behind. Tasks 1, 2 and 3 must be in that list, since their infos are used
        // directly.
        user.refreshTodayActivityTasks();
        user.setActivityTargetCounts(ActivityTaskTypeEarnStars, 15);
        user.setActivityTargetCounts(ActivityTaskTypeCollectColor, 35);
        user.setActivityTargetCounts(ActivityTaskTypeUseBoosters, 2);
        for (const int id : {1, 2, 3}) user.getActivityTaskInfo(id)->setStatus(ActivityTaskStatusClaimed);
    });
    press(game, "MapLayerUI/activity_bg.png", 3);
}

// With no picks the chest is left as it opened. Otherwise the boxes are shuffled once, however
// many picks follow: `pay` opens chest 2, shuffles, and picks twice.
Screen chest(
    const std::string& state, int number, int picks, const Steps& then = [](GameDriver&) {}) {
    return {"chest-" + state, [=](GameDriver& game) {
                openMapAt(game, 12, [](GameUser& user) { finishMissions(user, true); });
                openChest(game, number);
                if (picks > 0) shuffleBoxes(game, number);
                for (int i = 0; i < picks; ++i) pickBox(game, number);
                then(game);
            }};
}

// The returned step keeps only the pointer, so `picture` must outlive the catalogue, as a string
// literal does.
Steps pressing(const char* picture, float seconds = 1) {
    return [=](GameDriver& game) { press(game, picture, seconds); };
}

void showRules(GameDriver& game) {
    // The button has a picture for each language. The result of `tapPicture` tells whether the
    // English one was there to tap, and if not the Chinese one is pressed.
    if (!game.tapPicture("DailyBonusAlert/sign_en.png")) press(game, "DailyBonusAlert/sign_cn.png");
    game.pass(1);
}

// Constructing this object is what adds the entries to the catalogue, before `main` runs. So
// nothing here may need a launched game while the list is built; such work belongs inside the
// functions. The catalogue is a static within a function and comes into being on first use, so it
// does not matter which file is initialised first.
const Screens kScreens{
    dailyBonus("claim", 5, 25),
    dailyBonus("countdown", 9, 3),
    dailyBonus("connecting", 0, 25, loseTheServer),
    dailyBonus("retry", 0, 25,
               [](GameDriver& game) {
                   loseTheServer(game);
                   game.pass(1);
               }),
    dailyBonus("rules", 0, 25, showRules),
    dailyBonus("lucky-gift", 3, 25, pressing("DailyBonusAlert/claim_bg.png", 1.4f)),
    challenges("running", 8, 5),
    challenges("failed", 8, 30),
    challenges("won", 12, 5),
    challenges("reward", 11, 5, pressing("ChallengeAlert/claim_bg.png")),
    challenges("last", 100, 5),
    {"challenges-tutorial", showChallengeTutorial},
    {"missions", showMissions},
    chest("preview", 1, 0),
    chest("opening", 3, 1, pressing("ActivityBoxAlert/close3.png")),
    chest("priced", 2, 1),
    chest("pay", 2, 2),
    chest("prizes", 3, 2, pressing("ActivityBoxAlert/btn_bonus.png")),
};

}  // namespace
