/// A scroll view: it glides on after a fling, resists being pulled past its edges, and eases back.
#pragma once

#include "ZTKit/Views/ZTViewport.h"

namespace zentar {

enum class ZTScrollLayerStyle { None, Horizontal, Vertical, Both };
enum class ZTScrollLayerBounces { None, Strong, Weak };
enum class ZTScrollLayerDecelerationRate { Slowest, Slow, Fast, Fastest };

class ZTScrollLayer;

class ZTScrollLayerDelegate {
public:
    virtual void scrollLayerDidScroll(ZTScrollLayer& layer) = 0;
    virtual void scrollLayerWillBeginDragging(ZTScrollLayer& layer) = 0;
    virtual void scrollLayerDidEndDragging(ZTScrollLayer& layer, bool decelerates) = 0;

protected:
    ~ZTScrollLayerDelegate() = default;
};

/// The offset is 0 at the left and bottom edge, and negative towards the right and the top.
class ZTScrollLayer : public ZTViewport {
public:
    ZTScrollLayer(engine::Size viewSize, engine::Size contentSize);
    static ZTScrollLayer* create(engine::Size viewSize) { return create(viewSize, viewSize); }
    static ZTScrollLayer* create(engine::Size viewSize, engine::Size contentSize) {
        return engine::make<ZTScrollLayer>(viewSize, contentSize);
    }

    ZTScrollLayerDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZTScrollLayerDelegate* delegate) { m_delegate = delegate; }
    ZTScrollLayerStyle getStyle() const { return m_style; }
    void setStyle(ZTScrollLayerStyle style) { m_style = style; }
    ZTScrollLayerDecelerationRate getDecelerationRate() const { return m_decelerationRate; }
    void setDecelerationRate(ZTScrollLayerDecelerationRate rate) { m_decelerationRate = rate; }
    /// What is left of the speed after each frame of a glide.
    float decelerationRateValue() const;
    ZTScrollLayerBounces getBounces() const { return m_bounces; }
    void setBounces(ZTScrollLayerBounces bounces) { m_bounces = bounces; }
    /// Negative is no limit.
    float getMaxBounceDistanceX() const { return m_maxBounceDistance.x; }
    void setMaxBounceDistanceX(float distance) { m_maxBounceDistance.x = distance; }
    float getMaxBounceDistanceY() const { return m_maxBounceDistance.y; }
    void setMaxBounceDistanceY(float distance) { m_maxBounceDistance.y = distance; }

    bool getClipTopBounds() const { return clipsToBounds(); }

    /// The size of the container, not of the view.
    engine::Size getContentSize() const override { return getContainer()->getContentSize(); }
    /// Sets the size of the container.
    void setContentSize(engine::Size size) override;
    void setBoundSize(engine::Size size);
    engine::Point getContentOffset() const { return getContainer()->getPosition(); }
    void setContentOffset(engine::Point offset, bool animated);
    /// The view's size less the content's.
    float minOffsetX() const { return getBoundSize().width - getContainer()->getContentSize().width; }
    float minOffsetY() const { return getBoundSize().height - getContainer()->getContentSize().height; }

    /// Out of bounds on that axis, and not easing back yet.
    bool shouldRelocateX() const { return shouldRelocate(Axis::X); }
    bool shouldRelocateY() const { return shouldRelocate(Axis::Y); }
    /// Brings the container back within bounds on that axis.
    void relocateContainerX(bool animated) { relocateAlong(Axis::X, animated); }
    void relocateContainerY(bool animated) { relocateAlong(Axis::Y, animated); }
    void didRelocatedX() { relocating(Axis::X) = false; }
    void didRelocatedY() { relocating(Axis::Y) = false; }
    void checkShouldRelocate() { relocateWhereNeeded(true); }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    /// The offsets at which a drag or a glide meets resistance.
    struct Edges {
        float start;
        float end;
    };
    virtual Edges edges(Axis axis) const { return {0, minOffset(axis)}; }
    /// A drag pushes against the start or the end edge.
    virtual void didPushEdge(bool /*start*/) {}
    /// Gives the offset that a glide frame may reach, with `slack` beyond each edge.
    virtual float limitGlide(Axis axis, float offset, float slack);
    virtual void containerDidScroll() {}

    void stopGliding();

private:
    float minOffset(Axis axis) const { return axis == Axis::X ? minOffsetX() : minOffsetY(); }
    float maxBounceDistance(Axis axis) const {
        return axis == Axis::X ? getMaxBounceDistanceX() : getMaxBounceDistanceY();
    }
    bool isOutOfBounds(Axis axis) const;
    bool shouldRelocate(Axis axis) const;
    void relocateAlong(Axis axis, bool animated);
    bool& relocating(Axis axis) { return m_relocating[static_cast<std::size_t>(axis)]; }
    bool relocating(Axis axis) const { return m_relocating[static_cast<std::size_t>(axis)]; }
    void relocateWhereNeeded(bool animated);
    void stopRelocating();
    void watchRelocation();
    void checkRelocateScroll();
    float resistedDelta(Axis axis, float delta);
    float resistance(Axis axis) const;
    float clampToEdges(Axis axis, float offset, float slack) const;
    /// The share of the view that a glide may go past an edge by.
    float bounceShare() const;
    float bounceRoom(Axis axis, float shareOfView) const;
    void scrollDecelerating(float dt);
    void brake(Axis axis, float dt);
    void didScroll();

    ZTScrollLayerDelegate* m_delegate = nullptr;
    ZTScrollLayerStyle m_style = ZTScrollLayerStyle::Both;
    ZTScrollLayerDecelerationRate m_decelerationRate = ZTScrollLayerDecelerationRate::Slowest;
    ZTScrollLayerBounces m_bounces = ZTScrollLayerBounces::Strong;
    engine::Point m_maxBounceDistance{-1, -1};
    engine::Point m_velocity;
    engine::Point m_braking;  // Negative until it has been worked out for this glide.
    std::array<bool, 2> m_relocating{};
};

}  // namespace zentar
