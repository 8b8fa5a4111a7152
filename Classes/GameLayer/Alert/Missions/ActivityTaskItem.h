/// A row of the daily missions: one kind of mission, at the lowest tier that has not been claimed today.
#pragma once

#include "GameLayer/Alert/DialogRow.h"

class ActivityTaskItem;
class ActivityTaskCfg;
class ZTLabelBMFont;

/// Hears of each claim of a row.
class ActivityTaskItemDelegate {
public:
    virtual ~ActivityTaskItemDelegate() = default;
    virtual void getReward(ActivityTaskItem* /*row*/) {}
};

class ActivityTaskItem final : public DialogRow {
public:
    /// `row` is the row's number in the table. With `firstShow` the bar grows from nothing. The delegate outlives
    /// the row.
    ActivityTaskItem(const Dialog& dialog, int row, const ActivityTaskCfg& mission, bool firstShow,
                     ActivityTaskItemDelegate& delegate);

    int getIndex() const { return index; }
    int getID() const;

private:
    void refreshUI();
    void refreshStatus();
    void updateProgress();
    float targetBarWidth() const;
    void setBarWidth(float width);
    void claimMenuItemAction();

    int index;
    const ActivityTaskCfg* m_mission;
    ActivityTaskItemDelegate& m_delegate;
    ZTLabelBMFont* descriptionLabel;
    zentar::ZTLabelSpriteFrame* rewardLabel;
    engine::Node* valuePicture;
    engine::Node* progressBar;
    engine::Size m_fullBar;
    zentar::ZTLabelSpriteFrame* progressLabel;
    /// While the mission is completed and not claimed.
    engine::MenuItem* claimButton = nullptr;
    /// Otherwise: the inactive claim button, or the stamp.
    engine::Sprite* statusPicture = nullptr;
};
