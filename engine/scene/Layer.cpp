/*
 * Tells the shared input which layers listen. A layer is listed only while its switch is on and it
 * is running, so each change of either passes through updateRegistration().
 */
#include "engine/scene/Layer.h"

#include "engine/input/Input.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(winSize());
    setAnchorPoint(kAnchorCentre);
    setIgnoreAnchorForPosition(true);
}

void Layer::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    updateRegistration();
}

void Layer::setBackKeyEnabled(bool enabled) {
    m_backKeyEnabled = enabled;
    updateRegistration();
}

void Layer::onRunningChanged() {
    updateRegistration();
}

// A switch set before the layer runs has no effect until onRunningChanged() calls this again.
void Layer::updateRegistration() {
    auto& input = shared<Input>();
    input.setTakesTouches(this, m_touchEnabled && isRunning());
    input.setTakesBackKey(this, m_backKeyEnabled && isRunning());
}

}  // namespace engine
