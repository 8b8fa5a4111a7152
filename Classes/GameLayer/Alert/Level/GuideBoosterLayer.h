/// The tutorial of a booster that has just unlocked in the level-start dialog.
#pragma once

#include "GameLayer/Common/Guide/GuideOverlay.h"

class GameStartAlert;

/// It swallows every touch. The first completes the text; the next removes the overlay and ends the alert's tutorial.
class GuideBoosterLayer final : public GuideOverlay {
public:
    GuideBoosterLayer(GameStartAlert* alert, int boosterID, const engine::Rect& slot);
    /// `slot` is where the booster shows in the window.
    static GuideBoosterLayer* create(GameStartAlert* alert, int boosterID, const engine::Rect& slot) {
        return engine::make<GuideBoosterLayer>(alert, boosterID, slot);
    }

    int getboosterID() const { return m_boosterID; }
    void setboosterID(int boosterID) { m_boosterID = boosterID; }
    /// Null once the dialog has gone.
    GameStartAlert* getAlert() const;

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onEnter() override { slideBubbleIn(); }

    engine::WeakPtr<GameStartAlert> m_alert;
    int m_boosterID = 0;
};
