/// The nine prizes of a chest, with a mark on those that have been taken today.
#pragma once

#include "GameLayer/Alert/Dialog.h"

struct ActivityBonusItemInfo;

class ActivityBonusRecordAlert final : public Dialog {
public:
    explicit ActivityBonusRecordAlert(int chest)
        : Dialog(20, {"Alert/ActivityBonusRecordAlert", "Font/ActivityBonusRecordFont"}), m_type(chest) {}
    static ActivityBonusRecordAlert* create(int chest) { return build<ActivityBonusRecordAlert>(chest); }

    void closeMenuItemAction() override;

private:
    bool createView() override;
    engine::Node* tileFor(const ActivityBonusItemInfo& prize) const;

    int m_type;
};
