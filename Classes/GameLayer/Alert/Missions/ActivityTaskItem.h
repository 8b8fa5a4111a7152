/// A row of the daily missions: one kind of mission, at the lowest tier that has not been claimed today.
#pragma once

#include <functional>

#include "GameLayer/Alert/DialogRow.h"

struct ActivityTaskCfg;
class ZTLabelBMFont;

class ActivityTaskItem final : public DialogRow {
public:
    /// With `firstShow` the bar grows from nothing. `getReward` hears of each claim.
    ActivityTaskItem(const Dialog& dialog, const ActivityTaskCfg& mission, bool firstShow,
                     std::function<void()> getReward);

    int getID() const;

private:
    void refreshUI();
    void refreshStatus();
    void updateProgress();
    float targetBarWidth() const;
    void setBarWidth(float width);
    void claimMenuItemAction();

    const ActivityTaskCfg* m_mission;
    std::function<void()> m_getReward;
    ZTLabelBMFont* m_descriptionLabel;
    zentar::ZTLabelSpriteFrame* m_rewardLabel;
    engine::Node* m_valuePicture;
    engine::Node* m_progressBar;
    engine::Size m_fullBar;
    zentar::ZTLabelSpriteFrame* m_progressLabel;
    /// The claim button, its inactive likeness, or the stamp.
    engine::Node* m_status = nullptr;
};
