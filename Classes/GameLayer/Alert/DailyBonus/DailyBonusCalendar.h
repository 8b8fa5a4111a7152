/// The twelve days of the daily bonus, winding over their board: claimed, today's, and still to come.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class DailyBonusCfg;

/// Lies at the origin of its dialog.
class DailyBonusCalendar final : public engine::Node {
public:
    /// Today's cell is a button, and so is left to the dialog's menu; only its glow is drawn here.
    DailyBonusCalendar(const Dialog& dialog, int today);

    /// The centre of a day's cell.
    engine::Point getLocation(int step) const;
    static engine::MenuItem* createTodayItem(const DailyBonusCfg& day);

private:
    const Dialog& m_dialog;
};
