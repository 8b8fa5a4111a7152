/*
 * Turns the goals of a lost level into rows at construction and later draws them as a checklist
 * centred on the dialog. Because the rows hold copies of the counts, drawing does not go back to
 * the game data. Once the dialog has appeared, it announces the missions that the level advanced.
 */
#include "GameLayer/Alert/Level/FailAlert.h"

#include "GameLayer/Common/PlayHost.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr int kCloudZOrder = -1;
constexpr int kRainZOrder = -11;  // Behind the dialog's frame.

constexpr float kChecklistMiddle = 580;
constexpr float kRowPitch = 95;
constexpr float kMarkToIconCentre = 115;
constexpr float kIconCentreToLabel = 70;

}  // namespace

FailAlert::FailAlert(int score, const GameData& game)
    : LevelEndAlert("FailAlert", score), m_rows(checklistOf(getLevelCfg(), game)) {}

std::vector<FailAlert::Row> FailAlert::checklistOf(const LevelCfg& level, const GameData& game) {
    std::vector<Row> goals;
    // Adds a row only if the game data has both a count and a need for the target. Reaching the
    // need is enough for a tick: 10 of 10 and 12 of 10 are ticked, 9 of 10 is not.
    const auto list = [&](TargetType target, std::string icon) {
        const auto count = game.getTargetCountInteger(target);
        const auto need = game.getTargetNeedsString(target);
        if (count && need) goals.push_back({std::move(icon), *count, *need, *count >= *need});
    };

    switch (level.getLevelType()) {
        case kLevelTypeScore:
            goals.push_back({"FailAlert/score_target.png", game.getScore(), level.getOneStarScore(), false});
            break;
        case kLevelTypeIce: list(kTargetIce, "FailAlert/ice_target.png"); break;
        case kLevelTypeKey:
            list(kDotKey, "FailAlert/key_target.png");
            list(kDotCrown, "FailAlert/crown_target.png");
            break;
        default:
            // Rows follow the order of the target ids. The early return bypasses the rule for lone
            // goals below, so a single goal found here keeps its tick if it was reached.
            for (TargetType target = 1; target <= kLastTarget; ++target)
                list(target, format("FailAlert/targetdot%d.png", target));
            return goals;
    }
    // A lone goal of these kinds is never ticked: the level was lost, after all.
    if (goals.size() == 1) goals.front().ticked = false;
    return goals;
}

bool FailAlert::createView() {
    if (!AlertBase::createView()) return false;
    addTitle("FailAlert/title_lose");
    addStars();
    addButton(fadedButton("FailAlert/retry_bg.png", "FailAlert/retry"), centredAt(233),
              [this] { retryMenuItemAction(); });
    place(sprite("FailAlert/cloud1.png"), at(110, 1363), kCloudZOrder);
    place(sprite("FailAlert/cloud2.png"), at(512, 1403), kCloudZOrder);
    place(sprite("FailAlert/cloud3.png"), at(924, 1392), kCloudZOrder);
    place(ParticleSystem::create("Alert/rain.plist"), centredAt(1230) + Point{10, 0}, kRainZOrder);
    initTarget();
    // Kept so that `getJingleId` can return it; until the view is built the id is 0.
    failSoundId = playJingle(SoundEffect::GameFailed);
    return true;
}

void FailAlert::initTarget() {
    Node* checklist = Node::create();
    // Lets a change of the checklist's opacity reach the marks, icons and counts on it.
    checklist->setCascadeOpacityEnabled(true);
    float widestRow = 0;
    // Centres the rows vertically around 0: three rows sit at 95, 0 and -95 before scaling, two at
    // 47.5 and -47.5. `std::ssize` is signed, so an empty list gives a harmless negative start
    // instead of wrapping round.
    float y = scaled(kRowPitch) * static_cast<float>(std::ssize(m_rows) - 1) / 2;
    for (const Row& goal : m_rows) {
        Node* mark = anchored(sprite(goal.ticked ? "FailAlert/right.png" : "FailAlert/wrong.png"), kAnchorLeft);
        Node* icon = sprite(goal.icon);
        Node* count = anchored(numberLabel(format("%d/%d", goal.reached, goal.needed), kDetailFont), kAnchorLeft);

        const float iconX = mark->getContentSize().width + scaled(kMarkToIconCentre);
        placeOn(checklist, mark, {0, y});
        placeOn(checklist, icon, {iconX, y});
        placeOn(checklist, count, {iconX + scaled(kIconCentreToLabel), y});
        widestRow = std::max(widestRow, count->boundingBox().maxX() + icon->getContentSize().width);
        y -= scaled(kRowPitch);
    }
    // Rows start at x = 0, so moving the whole node left by half the widest row centres the list
    // while the marks stay aligned in one column.
    place(checklist, centredAt(kChecklistMiddle) - Point{widestRow / 2, 0});
}

void FailAlert::showActionDone() {
    // Playing a level counts even when it is lost. The colour mission is added only if
    // `setCollectDots(true)` was called before the dialog finished appearing.
    std::vector advanced{ActivityTaskTypePlayLevels};
    if (m_collectDots) advanced.push_back(ActivityTaskTypeCollectColor);
    if (PlayHost* play = playHost()) play->showActivityTips(advanced);
    AlertBase::showActionDone();
}
