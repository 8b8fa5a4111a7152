/// A window-sized node that can take touches and the back key.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/View.h"

namespace engine {

/// A layer's position is that of its bottom-left corner. It takes input only while it is in the running scene.
class Layer : public Node {
public:
    Layer();
    static Layer* create() { return make<Layer>(); }

    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Switching touches off drops the touch in hand without a further call.
    virtual void setTouchEnabled(bool enabled);
    /// The lower priority is asked first; among equals, the layer that began to listen last.
    int getTouchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority) { m_touchPriority = priority; }
    /// Whether a touch that this layer takes is kept from those after it. On at first.
    bool swallowsTouches() const { return m_swallowsTouches; }
    void setSwallowsTouches(bool swallow) { m_swallowsTouches = swallow; }

    bool isBackKeyEnabled() const { return m_backKeyEnabled; }
    void setBackKeyEnabled(bool enabled);

    /// Returns whether the layer takes the touch, and so hears the rest of it.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}
    virtual void onBackKey() {}

private:
    void onRunningChanged() final;
    void updateRegistration();

    int m_touchPriority = 0;
    bool m_touchEnabled = false;
    bool m_swallowsTouches = true;
    bool m_backKeyEnabled = false;
};

}  // namespace engine
