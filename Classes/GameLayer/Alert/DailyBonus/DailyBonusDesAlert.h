/// The rules of the daily bonus.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class DailyBonusDesAlert final : public Dialog {
public:
    DailyBonusDesAlert() : Dialog(13, {"Alert/DailyBonusDesAlert"}) {}
    static DailyBonusDesAlert* create() { return build<DailyBonusDesAlert>(); }

private:
    bool createView() override;
};
