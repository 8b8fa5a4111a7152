/*
 * Records a new player's way through the first ten levels as a chain of numbered steps, each sent
 * as a "NewUser" event. The stored step is the only state: a report goes out just when that step
 * directly precedes the new one, so replays and levels out of order send nothing.
 */
#include "GameLayer/Common/NewUserFunnel.h"

#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/core/Text.h"

namespace {

constexpr int kLastFunnelLevel = 10;

void reachStep(int step, std::string_view name) {
    appInfo().setUmengGuideStep(step);
    zentar::ZTUmengHelper::event("NewUser", {{"NewUser", name}});
}

}  // namespace

void reportNewUserLaunch() {
    if (appInfo().getIsUmengGuideNewUser() && appInfo().getUmengGuideStep() <= 0) reachStep(1, "EnterMainMenu");
}

void reportUmengNewUserGuide(int level) {
    // Entering level 3 needs the stored step 5, the return from level 2, and moves it to 6.
    if (!appInfo().getIsUmengGuideNewUser() || level > kLastFunnelLevel ||
        appInfo().getUmengGuideStep() != 2 * level - 1)
        return;
    reachStep(2 * level, engine::format("EnterLevel%d", level));
}

void reportUmengNewUserGuide() {
    const int step = appInfo().getUmengGuideStep();
    const int level = step / 2;
    // An even step means that a level was entered: step 4 gives level 2 and reports step 5. Step 0
    // is even too, hence the lower bound on the level, and step 20 ends the chain.
    if (!appInfo().getIsUmengGuideNewUser() || step % 2 != 0 || level < 1 || level >= kLastFunnelLevel) return;
    reachStep(step + 1, engine::format("MapFromLevel%d", level));
}
