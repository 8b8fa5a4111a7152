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

ActivityTaskItem::ActivityTaskItem(const Dialog& dialog, const ActivityTaskCfg& mission, bool firstShow,
                                   std::function<void()> getReward)
    : DialogRow(dialog, "ActivityAlert/activitytaskback.png"), m_mission(&mission), m_getReward(std::move(getReward)) {
    place(sprite(format("ActivityAlert/mission%d.png", mission.getType())), at(113, 154));
    m_descriptionLabel =
        place(anchored(ZTLabelBMFont::create("", "Font/ChallengeFont2.fnt"), kAnchorBottomLeft), at(214, 148));
    m_descriptionLabel->setScale(0.74f);

    const Sprite* caption =
        place(anchored(localizedSprite("ActivityAlert/activity_reward"), kAnchorLeft), at(214, 118));
    m_rewardLabel = place(anchored(numberLabel("", "ActivityBonusFont"), kAnchorLeft),
                          {caption->boundingBox().maxX() + scaled(kWordGap), scaled(118)});
    m_valuePicture = place(anchored(localizedSprite("ActivityAlert/value"), kAnchorLeft), at(0, 118));

    m_progressBar = place(
        anchored(NineSliceSprite::createBar("ActivityAlert/time2.png", scaled(14)), kAnchorBottomLeft), at(49, 33));
    m_fullBar = m_progressBar->getContentSize();
    m_progressLabel = place(tightNumberLabel("", "ActivityProgressFont"), m_progressBar->boundingBox().centre());
    log("m_pProgress->getPositionY()+barOri->getContentSize().height/2====%f", m_progressLabel->getPosition().y);
    setBarWidth(firstShow ? 0 : targetBarWidth());

    refreshUI();
    schedule("updateProgress", [this](float) { updateProgress(); });
}

int ActivityTaskItem::getID() const {
    return m_mission->getID();
}

void ActivityTaskItem::refreshUI() {
    m_descriptionLabel->setString(gameUser().getActivityTaskInfo(getID())->getDes());
    m_rewardLabel->setString(std::to_string(m_mission->getActivityReward()));
    m_valuePicture->setPositionX(m_rewardLabel->boundingBox().maxX() + scaled(kWordGap));

    // What goes beyond a lower tier counts towards the next.
    int count = gameUser().getActivityTargetCounts(m_mission->getType());
    if (m_mission->getLevel() == kActivityTierCount) count = std::min(count, m_mission->getTargetNum());
    m_progressLabel->setString(format("%d/%d", count, m_mission->getTargetNum()));
    refreshStatus();
}

void ActivityTaskItem::refreshStatus() {
    if (m_status) std::exchange(m_status, nullptr)->removeFromParent();
    const Point position = at(951, 134);
    switch (gameUser().getActivityTaskInfo(getID())->getStatus()) {
        case ActivityTaskStatusRunning: m_status = place(inactiveClaimButton(), position); break;
        case ActivityTaskStatusCompleted:
            m_status = addButton(tintedButton("ActivityAlert/button_back.png", "ActivityAlert/claim"), position,
                                 [this] { claimMenuItemAction(); });
            break;
        case ActivityTaskStatusClaimed: m_status = place(sprite("ActivityAlert/claimed.png"), position); break;
    }
}

void ActivityTaskItem::updateProgress() {
    setBarWidth(std::min(targetBarWidth(), m_progressBar->getContentSize().width + byWindowHeight(kBarGrowthPerFrame)));
}

float ActivityTaskItem::targetBarWidth() const {
    const int count = gameUser().getActivityTargetCounts(m_mission->getType());
    if (count <= 0) return 0;
    const float share = static_cast<float>(count) / static_cast<float>(std::max(1, m_mission->getTargetNum()));
    return std::min(std::max(share * m_fullBar.width, narrowestBar()), m_fullBar.width);
}

void ActivityTaskItem::setBarWidth(float width) {
    m_progressBar->setContentSize({width, m_fullBar.height});
    m_progressBar->setVisible(width > 0);
}

void ActivityTaskItem::claimMenuItemAction() {
    gameUser().getActivityTaskInfo(getID())->claim();
    m_getReward();
    if (const ActivityTaskInfo* next = gameUser().getCurrentActivityTask(m_mission->getType());
        next && next->getID() != getID()) {
        m_mission = next->getCfg();
        setBarWidth(0);
    }
    refreshUI();
}
