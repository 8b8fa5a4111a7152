/// What the scroll and page views share: a view onto a container that a finger drags, clipped to its bounds if asked.
#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace zentar {

enum class Axis { X, Y };
inline constexpr std::array kAxes{Axis::X, Axis::Y};

inline float& along(engine::Point& point, Axis axis) {
    return axis == Axis::X ? point.x : point.y;
}
inline float along(const engine::Point& point, Axis axis) {
    return axis == Axis::X ? point.x : point.y;
}
inline float along(const engine::Size& size, Axis axis) {
    return axis == Axis::X ? size.width : size.height;
}

/// Children go into the container, whose position is the scroll offset. The layer's own size is the view's.
class ZTViewport : public engine::Layer {
public:
    engine::Node* getContainer() const { return m_container; }
    engine::Size getBoundSize() const { return Node::getContentSize(); }
    /// Adds a node that does not scroll.
    void addChildToBound(engine::Node* node) { adopt(node); }

    /// Clipping also refuses the touches outside the view.
    void setClipToBounds(bool clip) { m_clips = clip; }
    bool getSwallowTouch() const { return swallowsTouches(); }
    void setSwallowTouch(bool swallow) { setSwallowsTouches(swallow); }
    engine::Rect getViewRect() const { return worldBoundingBox(); }

    void visit(engine::Renderer& renderer, const engine::Transform& parent) override;
    /// Starts clipping to the view, when the view clips.
    void beforeDraw(engine::Renderer& renderer, const engine::Transform& parent);
    /// Ends what `beforeDraw` started.
    void afterDraw(engine::Renderer& renderer);
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

protected:
    explicit ZTViewport(engine::Size viewSize);

    engine::Node& parentFor(const engine::Node&) override { return *m_container; }
    bool clipsToBounds() const { return m_clips; }
    static engine::Size atLeastOne(engine::Size size);

    /// Returns whether the touch is the view's to take.
    bool beginDrag(const engine::Touch& touch);
    void noteMove(engine::Point appliedDelta);
    /// The last move over the time since the move before it, so a finger that rested has little speed.
    engine::Point releaseVelocity(double shortestTime) const;

    bool m_dragging = false;

private:
    engine::Node* m_container = engine::Node::create();
    bool m_clips = false;
    bool m_drawsClipped = false;  // Between `beforeDraw` and `afterDraw`.
    engine::Point m_lastDelta;
    double m_previousMoveTime = 0;
    double m_lastMoveTime = 0;
};

}  // namespace zentar
