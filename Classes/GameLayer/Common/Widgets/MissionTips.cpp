/*
 * Decides which kinds of mission have news, builds a tip for at most two of them and slides the
 * tips in from the top edge and out again. Asking for news also changes the player's data:
 * takeNewsOf marks finished missions as announced, so asking twice can give two answers. Each tip
 * removes itself at the end, and nothing here keeps a pointer to it.
 */
#include "GameLayer/Common/Widgets/MissionTips.h"

#include "GameLayer/Common/ActivitySwitch.h"
#include "GameLayer/Common/Pictures.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"
#include "engine/scene/View.h"
#include "engine/time/Actions.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr std::size_t kMostTips = 2;
constexpr float kTextLift = 3;

/// A reward that waits to be claimed is announced only once, and a kind whose last tier is claimed never again.
bool takeNewsOf(ActivityTaskType type) {
    // News is the default, so a kind still in progress is shown each time with its count.
    bool hasNews = true;
    for (auto& [id, mission] : gameUser().getActivityTaskInfos()) {
        // Brings the mission up to date before its status is read below.
        mission.refreshStats();
        const ActivityTaskCfg* config = mission.getCfg();
        if (!config || config->getType() != type) continue;
        if (mission.getStatus() == ActivityTaskStatusCompleted) {
            // The first time a finished mission is met the flag is still off, so the news stands
            // and the flag goes on. The next time the flag silences the whole kind.
            if (mission.getTipCanClaim()) hasNews = false;
            mission.setTipCanClaim(true);
        }
        // A claimed lower tier does not silence the kind, since a higher tier may still be
        // running.
        if (mission.getStatus() == ActivityTaskStatusClaimed && config->getLevel() == kActivityTierCount)
            hasNews = false;
    }
    return hasNews;
}

Sprite* createTip(ActivityTaskType type, const std::string& folder) {
    Sprite* tip = anchored(sprite(folder + "/tips_bg.png"), kAnchorBottom);
    const Sprite* icon =
        placeOn(tip, sprite(folder + format("/mission%d.png", type)), resPoint({100, 98}, {47, 48.04}, {67, 68.66}));

    const Size size = tip->getContentSize();
    const float textY = size.height / 2 + kTextLift;
    const int count = gameUser().getActivityTargetCounts(type);
    const int target = gameUser().getActivityTargetNums(type);
    // A count of 3 out of 5 shows "3/5"; from 5 on, the words for a completed mission take its
    // place.
    if (count < target) {
        // Halfway between the icon's right edge and the tip's: an icon ending at 60 on a tip 200
        // wide puts the numbers at 130.
        placeOn(tip, numberLabel(format("%d/%d", count, target), "ActivityTipsFont"),
                {(icon->boundingBox().maxX() + size.width) / 2, textY});
    } else {
        placeOn(tip, anchored(localizedSprite(folder + "/tips_completed"), kAnchorLeft),
                {resNumber(194, 91.18f, 129.98f), textY});
    }
    return tip;
}

}  // namespace

std::vector<ActivityTaskType> missionsAdvancedBy(const GameData& game) {
    // The order matters to showMissionTips, which gives its places to the first kinds with news.
    std::vector<ActivityTaskType> advanced;
    if (game.getActivityDotsCollected()) advanced.push_back(ActivityTaskTypeCollectColor);
    if (game.getPlayerStarted()) advanced.push_back(ActivityTaskTypePlayLevels);
    return advanced;
}

void showMissionTips(Node& scene, const std::vector<ActivityTaskType>& types, const std::string& folder, int zOrder) {
    // Leaving before takeNewsOf keeps finished missions unannounced while the activity is closed.
    if (!isActivityOpen()) return;

    std::vector<Node*> tips;
    for (const ActivityTaskType type : types)
        if (takeNewsOf(type) && tips.size() < kMostTips) tips.push_back(createTip(type, folder));
    if (tips.empty()) return;

    const Size size = tips.front()->getContentSize();
    placeRowOn(&scene, tips, winSize().at(kAnchorTop), size.width / 10);
    // A tip 100 high moves down by 160 and later back up by the same amount.
    const Point drop{0, -1.6f * size.height};
    float wait = 0;
    for (Node* tip : tips) {
        tip->setZOrder(zOrder);
        // Each tip takes 0.5 + 0.8 + 0.5 = 1.8 seconds, and the second starts 0.1 seconds after
        // the first.
        tip->runAction(sequence(delay(wait), ease(Ease::BackOut, moveBy(0.5f, drop)), delay(0.8f),
                                ease(Ease::ExponentialIn, moveBy(0.5f, -drop)), removeSelf()));
        wait += 0.1f;
    }
}
