/// The daily missions: five rows to claim points from, the chests that the points open, and the time to midnight.
#pragma once

#include "GameLayer/Alert/Dialog.h"
#include "GameLayer/Alert/Missions/ActivityTaskItem.h"
#include "ZTKit/Views/ZTTableLayer.h"

class ActivityPointsBar;

class ActivityAlert final : public Dialog, private zentar::ZTTableLayerDataSource, public ActivityTaskItemDelegate {
public:
    ActivityAlert();
    static ActivityAlert* create() { return build<ActivityAlert>(); }

    void showActionDone() override;
    void closeMenuItemAction() override;
    void getReward(ActivityTaskItem* /*row*/) override { refreshWithoutContent(); }

private:
    bool createView() override;
    void addTable();
    int tableLayerNumberOfRows(zentar::ZTTableLayer& table) override;
    zentar::ZTTableLayerCell* tableLayerCellForRow(zentar::ZTTableLayer& table, int row) override;

    void refreshWithoutContent();
    /// New rows for the missions of a new day, and the points again.
    void refreshView();
    void updateForTime();
    void onBoxMenuItemAction(int chest);

    /// The bar of today's points, and the chests on it.
    ActivityPointsBar* m_pointsMeter = nullptr;
    zentar::ZTTableLayer* taskTable = nullptr;
    zentar::ZTLabelSpriteFrame* countdownLabel = nullptr;
    zentar::ZTLabelSpriteFrame* pointsLabel = nullptr;
    engine::Node* m_pointsCaption = nullptr;
    double lastCheckTime;
    bool isFirstShow = true;
};
