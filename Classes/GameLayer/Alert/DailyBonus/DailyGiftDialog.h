/// A dialog that ends by flying a day's coins or lives to the map's counters.
#pragma once

#include "GameLayer/Alert/Dialog.h"

class DailyBonusCfg;

class DailyGiftDialog : public Dialog {
protected:
    using Dialog::Dialog;

    /// The icons are "coinicon.png" and "liveicon.png" of the folder of frames.
    void collectAndClose(const DailyBonusCfg& paid, const std::string& folder, engine::Point start);

private:
    // Each returns the seconds until the flight is over.
    float showCollectCoinsAction(const std::string& folder, engine::Point start);
    float showCollectLivesAction(const std::string& folder, engine::Point start, int lives);
    void collectAniFinish();
};
