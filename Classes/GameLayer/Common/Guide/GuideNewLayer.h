/// A tutorial step of the map or a dialog: it points something out, and ends on a touch or the back key.
#pragma once

#include "GameLayer/Common/Guide/GuideOverlay.h"

class GuideNewLayer;

/// Hears that a tutorial step is done, and removes its overlay.
class GuideNewLayerDelegate {
public:
    virtual ~GuideNewLayerDelegate() = default;
    virtual void touched(GuideNewLayer* /*guide*/) {}
};

class GuideNewLayer final : public GuideOverlay {
public:
    /// The delegate is an object, and is not told once it is gone. The hole is a rectangle of the window.
    GuideNewLayer(GuideNewLayerDelegate* delegate, const engine::Rect& hole, std::string_view text);
    static GuideNewLayer* create(GuideNewLayerDelegate* delegate, const engine::Rect& hole, std::string_view text) {
        return engine::make<GuideNewLayer>(delegate, hole, text);
    }

    GuideNewLayerDelegate* getDelegate() const { return m_delegateLife ? m_delegate : nullptr; }

    /// Adds an arrow that bobs the way it points.
    void setArrow(engine::Point position, ArrowDirection direction);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onBackKey() override { finishStep(); }

private:
    void onEntryFinished() override { slideBubbleIn(); }
    void finishStep();

    GuideNewLayerDelegate* m_delegate;
    engine::WeakPtr<const engine::Object> m_delegateLife;
};
