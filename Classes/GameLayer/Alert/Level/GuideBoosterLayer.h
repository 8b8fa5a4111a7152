/// The tutorial of a booster that has just unlocked in the level-start dialog.
#pragma once

#include <functional>

#include "GameLayer/Common/Guide/GuideOverlay.h"

/// It swallows every touch. The first completes the text; the next removes the overlay and runs `endGuide`.
class GuideBoosterLayer final : public GuideOverlay {
public:
    GuideBoosterLayer(int boosterID, const engine::Rect& slot, std::function<void()> endGuide);
    /// `slot` is where the booster shows in the window.
    static GuideBoosterLayer* create(int boosterID, const engine::Rect& slot, std::function<void()> endGuide) {
        return engine::make<GuideBoosterLayer>(boosterID, slot, std::move(endGuide));
    }

    int getboosterID() const { return m_boosterID; }

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onEnter() override { slideBubbleIn(); }

    int m_boosterID;
    std::function<void()> m_endGuide;
};
