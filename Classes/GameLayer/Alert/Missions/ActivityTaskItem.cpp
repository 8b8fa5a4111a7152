/*
 * Shows one mission with its reward, progress and claim state, and moves on to the next mission of
 * its type in place. The row keeps a pointer to the current mission and reads counts and status
 * afresh from the player's data, so refreshUI can be repeated after a change. The bar runs apart
 * from that: the scheduled updateProgress lengthens it towards targetBarWidth. A claim touches
 * both, as it may swap the mission, empty the bar and redraw the texts.
 */
#include "GameLayer/Alert/Missions/ActivityTaskItem.h"

#include "GameLayer/Alert/Missions/MissionLayout.h"
#include "GameLayer/Common/Buttons.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine/core/Log.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine_extension/Labels/ZTLabelBMFont.h"

using namespace engine;
using zentar::byWindowHeight;

namespace {

constexpr float kWordGap = 5;
constexpr float kBarGrowthPerFrame = 6;

Sprite* inactiveClaimButton() {
    Sprite* picture = sprite("ActivityAlert/open.png");
    centreOn(picture, localizedSprite("ActivityAlert/claim"));
    return picture;
}

}  // namespace

ActivityTaskItem::ActivityTaskItem(const Dialog& dialog, int row, const ActivityTaskCfg& mission, bool firstShow,
                                   ActivityTaskItemDelegate& delegate)
    : DialogRow(dialog, "ActivityAlert/activitytaskback.png"), index(row), m_mission(&mission), m_delegate(delegate) {
    place(sprite(format("ActivityAlert/mission%d.png", mission.getType())), at(113, 154));
    descriptionLabel =
        place(anchored(ZTLabelBMFont::create("", "Font/ChallengeFont2.fnt"), kAnchorBottomLeft), at(214, 148));
    descriptionLabel->setScale(0.74f);

    const Sprite* caption =
        place(anchored(localizedSprite("ActivityAlert/activity_reward"), kAnchorLeft), at(214, 118));
    rewardLabel = place(anchored(numberLabel("", "ActivityBonusFont"), kAnchorLeft),
                        {caption->boundingBox().maxX() + scaled(kWordGap), scaled(118)});
    valuePicture = place(anchored(localizedSprite("ActivityAlert/value"), kAnchorLeft), at(0, 118));

    progressBar = place(anchored(NineSliceSprite::createBar("ActivityAlert/time2.png", scaled(14)), kAnchorBottomLeft),
                        at(49, 33));
    // The full size has to be read before setBarWidth shrinks the fill, because the target width
    // is worked out from it.
    m_fullBar = progressBar->getContentSize();
    progressLabel = place(tightNumberLabel("", "ActivityProgressFont"), progressBar->boundingBox().centre());
    log("m_pProgress->getPositionY()+barOri->getContentSize().height/2====%f", progressLabel->getPosition().y);
    // Unless this is the first show, the bar starts at its target and has nothing left to grow.
    setBarWidth(firstShow ? 0 : targetBarWidth());

    refreshUI();
    schedule("updateProgress", [this](float) { updateProgress(); });
}

int ActivityTaskItem::getID() const {
    return m_mission->getID();
}

void ActivityTaskItem::refreshUI() {
    descriptionLabel->setString(gameUser().getActivityTaskInfo(getID())->getDes());
    rewardLabel->setString(std::to_string(m_mission->getActivityReward()));
    // The reward's width varies with its digits, so the picture after it is placed again on each
    // refresh.
    valuePicture->setPositionX(rewardLabel->boundingBox().maxX() + scaled(kWordGap));

    // What goes beyond a lower tier counts towards the next.
    int count = gameUser().getActivityTargetCounts(m_mission->getType());
    // The last tier has no next one to take the surplus: with a target of 10, a count of 12 reads
    // 10/10 here and 12/10 on a lower tier.
    if (m_mission->getLevel() == kActivityTierCount) count = std::min(count, m_mission->getTargetNum());
    progressLabel->setString(format("%d/%d", count, m_mission->getTargetNum()));
    refreshStatus();
}

void ActivityTaskItem::refreshStatus() {
    // Both pointers are cleared as their nodes go, so a later refresh can't remove a node twice,
    // and at most one of the two is set afterwards.
    if (claimButton) std::exchange(claimButton, nullptr)->removeFromParent();
    if (statusPicture) std::exchange(statusPicture, nullptr)->removeFromParent();
    const Point position = at(951, 134);
    switch (gameUser().getActivityTaskInfo(getID())->getStatus()) {
        case ActivityTaskStatusRunning: statusPicture = place(inactiveClaimButton(), position); break;
        case ActivityTaskStatusCompleted:
            claimButton = addButton(tintedButton("ActivityAlert/button_back.png", "ActivityAlert/claim"), position,
                                    [this] { claimMenuItemAction(); });
            break;
        case ActivityTaskStatusClaimed: statusPicture = place(sprite("ActivityAlert/claimed.png"), position); break;
    }
}

void ActivityTaskItem::updateProgress() {
    // Growth is limited to one step per frame, but a target below the present width takes effect
    // at once.
    setBarWidth(std::min(targetBarWidth(), progressBar->getContentSize().width + byWindowHeight(kBarGrowthPerFrame)));
}

float ActivityTaskItem::targetBarWidth() const {
    const int count = gameUser().getActivityTargetCounts(m_mission->getType());
    if (count <= 0) return 0;
    // 3 of 10 gives 0.3 of the full width, and 15 of 10 is cut to the whole below. The divisor is
    // at least 1, so a target of 0 can't cause a division by zero.
    const float share = static_cast<float>(count) / static_cast<float>(std::max(1, m_mission->getTargetNum()));
    return std::min(std::max(share * m_fullBar.width, narrowestBar()), m_fullBar.width);
}

void ActivityTaskItem::setBarWidth(float width) {
    progressBar->setContentSize({width, m_fullBar.height});
    progressBar->setVisible(width > 0);
}

void ActivityTaskItem::claimMenuItemAction() {
    gameUser().getActivityTaskInfo(getID())->claim();
    // The delegate is told before the mission is swapped, so getID() still names the claimed one.
    m_delegate.getReward(this);
    // With no next mission, or the same one again, the row keeps its mission and the refresh shows
    // its new status.
    if (const ActivityTaskInfo* next = gameUser().getCurrentActivityTask(m_mission->getType());
        next && next->getID() != getID()) {
        m_mission = next->getCfg();
        setBarWidth(0);
    }
    refreshUI();
}
