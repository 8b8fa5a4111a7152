/// The nine prizes of a chest, with a mark on those that have been taken today.
#pragma once

#include "GameLayer/Alert/Dialog.h"
#include "GameLayer/Alert/Missions/ActivityOpenBoxAlert.h"

class ActivityBonusItemInfo;

class ActivityBonusRecordAlert final : public Dialog {
public:
    explicit ActivityBonusRecordAlert(BoxType type)
        : Dialog(20, {"Alert/ActivityBonusRecordAlert", "Font/ActivityBonusRecordFont"}) {
        setType(type);
    }
    static ActivityBonusRecordAlert* create(BoxType type) { return build<ActivityBonusRecordAlert>(type); }

    BoxType getType() const { return m_type; }
    void setType(BoxType type) { m_type = type; }

    void closeMenuItemAction() override;

private:
    bool createView() override;
    engine::Node* tileFor(const ActivityBonusItemInfo& prize) const;

    BoxType m_type = 1;
};
