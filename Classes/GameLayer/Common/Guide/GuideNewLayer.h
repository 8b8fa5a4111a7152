/// A tutorial step of the map or a dialog: it points something out, and ends on a touch or the back key.
#pragma once

#include <functional>

#include "GameLayer/Common/Guide/GuideOverlay.h"

class GuideNewLayer final : public GuideOverlay {
public:
    /// Hears that the step is done, and removes the overlay.
    using Touched = std::function<void(GuideNewLayer&)>;

    GuideNewLayer(const engine::Object* delegate, Touched touched, const engine::Rect& hole, std::string_view text);
    /// `touched` is never called once `delegate` is gone. The hole is a rectangle of the window.
    static GuideNewLayer* create(const engine::Object* delegate, Touched touched, const engine::Rect& hole,
                                 std::string_view text) {
        return engine::make<GuideNewLayer>(delegate, std::move(touched), hole, text);
    }

    /// Adds an arrow that bobs the way it points.
    void setArrow(engine::Point position, ArrowDirection direction);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override { finishStep(); }

private:
    void onEntryFinished() override { slideBubbleIn(); }
    void finishStep();

    engine::WeakPtr<const engine::Object> m_delegate;
    Touched m_touched;
};
