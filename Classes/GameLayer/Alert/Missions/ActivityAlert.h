/// The daily missions: five rows to claim points from, the chests that the points open, and the time to midnight.
#pragma once

#include "GameLayer/Alert/Dialog.h"
#include "ZTKit/Views/ZTTableLayer.h"

class ActivityPointsBar;

class ActivityAlert final : public Dialog, private zentar::ZTTableLayerDataSource {
public:
    ActivityAlert();
    static ActivityAlert* create() { return build<ActivityAlert>(); }

    void showActionDone() override;
    void closeMenuItemAction() override;

private:
    bool createView() override;
    void addTable();
    int tableLayerNumberOfRows(zentar::ZTTableLayer& table) override;
    zentar::ZTTableLayerCell* tableLayerCellForRow(zentar::ZTTableLayer& table, int row) override;

    void refreshWithoutContent();
    void updateForTime();
    void onBoxMenuItemAction(int chest);

    ActivityPointsBar* m_pointsBar = nullptr;
    zentar::ZTTableLayer* m_taskTable = nullptr;
    zentar::ZTLabelSpriteFrame* m_countdownLabel = nullptr;
    zentar::ZTLabelSpriteFrame* m_pointsLabel = nullptr;
    engine::Node* m_pointsCaption = nullptr;
    double m_lastCheckTime;
    bool m_isFirstShow = true;
};
