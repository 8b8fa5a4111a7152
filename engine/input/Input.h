/// Hands the finger and the back key to the layers that listen for them.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Shared.h"
#include "engine/input/Touch.h"

namespace engine {

class Layer;

/// Follows one finger. The host and the game driver feed it points of the window.
class Input {
public:
    void touchBegan(Point location);
    void touchMoved(Point location);
    void touchEnded(Point location);
    void touchCancelled();
    /// Goes to each layer that had the key on when it was pressed, unless it has left the scene since.
    void backKeyPressed();

    /// While the scene changes nothing is delivered.
    void setSuspended(bool suspended) { m_suspended = suspended; }

    void setTakesTouches(Layer* layer, bool takes);
    void setTakesBackKey(Layer* layer, bool takes);

private:
    using Layers = std::vector<WeakPtr<Layer>>;

    void moveTo(Point location);
    void finishTouch(void (Layer::*handler)(const Touch&));

    Layers m_touchLayers;  // In the order in which they began to listen.
    Layers m_backKeyLayers;
    Layers m_holders;  // Those that took the present touch.
    Touch m_touch;
    bool m_suspended = false;
};

}  // namespace engine
