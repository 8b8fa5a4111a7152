/*
 * Keeps weak lists of listening layers and, for the finger being followed, the holders that
 * accepted it. A touch is offered by priority when it begins; moves and the end then go to the
 * holders alone. Since handlers may change these lists, each delivery walks a snapshot and, for
 * touches, checks membership again before calling a layer.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/Layer.h"

namespace engine {
namespace {

using Layers = std::vector<WeakPtr<Layer>>;

bool contains(const Layers& layers, const Layer* layer) {
    return std::any_of(layers.begin(), layers.end(), [layer](const auto& each) { return each.get() == layer; });
}

// Removing also sweeps out layers that have died. Adding one that is present keeps its place.
void setMember(Layers& layers, Layer* layer, bool member) {
    if (!member)
        std::erase_if(layers, [layer](const auto& each) { return !each || each.get() == layer; });
    else if (!contains(layers, layer))
        layers.emplace_back(layer);
}

/// A handler may change the lists, or remove its layer, so delivery walks a copy that keeps the layers alive.
std::vector<RefPtr<Layer>> snapshot(const Layers& layers) {
    std::vector<RefPtr<Layer>> alive;
    for (Layer* layer : layers)
        if (layer) alive.emplace_back(layer);
    return alive;
}

}  // namespace

void Input::touchBegan(Point location) {
    touchCancelled();
    m_touch = {location, location, location};

    auto layers = snapshot(m_touchLayers);
    // Within one priority the latest listener comes first: A and B at 0 and C at -1, listening in
    // that order, are asked as C, B, A.
    std::reverse(layers.begin(), layers.end());
    std::stable_sort(layers.begin(), layers.end(), [](const Layer* first, const Layer* second) {
        return first->getTouchPriority() < second->getTouchPriority();
    });
    for (Layer* layer : layers) {
        if (m_suspended) return;
        if (!contains(m_touchLayers, layer) || !layer->onTouchBegan(m_touch)) continue;
        // A layer that stopped listening inside its own handler does not become a holder.
        setMember(m_holders, layer, contains(m_touchLayers, layer));
        if (layer->swallowsTouches()) return;
    }
}

void Input::touchMoved(Point location) {
    moveTo(location);
    for (Layer* layer : snapshot(m_holders))
        if (!m_suspended && contains(m_holders, layer)) layer->onTouchMoved(m_touch);
}

void Input::touchEnded(Point location) {
    moveTo(location);
    // Holders are told of the end even while suspended, but as a cancel.
    finishTouch(m_suspended ? &Layer::onTouchCancelled : &Layer::onTouchEnded);
}

void Input::touchCancelled() {
    finishTouch(&Layer::onTouchCancelled);
}

void Input::backKeyPressed() {
    if (m_suspended) return;
    for (Layer* layer : snapshot(m_backKeyLayers))
        if (layer->isRunning()) layer->onBackKey();
}

void Input::setTakesTouches(Layer* layer, bool takes) {
    setMember(m_touchLayers, layer, takes);
    if (!takes) setMember(m_holders, layer, false);
}

void Input::setTakesBackKey(Layer* layer, bool takes) {
    setMember(m_backKeyLayers, layer, takes);
}

void Input::moveTo(Point location) {
    m_touch.previousLocation = std::exchange(m_touch.location, location);
}

void Input::finishTouch(void (Layer::*handler)(const Touch&)) {
    for (Layer* layer : snapshot(m_holders)) {
        if (!contains(m_holders, layer)) continue;
        // Taken off before the call, so a handler that ends the touch again is not told twice.
        setMember(m_holders, layer, false);
        (layer->*handler)(m_touch);
    }
}

}  // namespace engine
