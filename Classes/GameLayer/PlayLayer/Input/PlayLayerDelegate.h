/// The play scene's way of answering the player; this one answers nothing.
#pragma once

#include "engine/input/Touch.h"

class PlayLayer;

class PlayLayerDelegate {
public:
    virtual ~PlayLayerDelegate() = default;

    virtual void pauseGameItemAction(PlayLayer& /*layer*/) {}
    virtual void itemAction(PlayLayer& /*layer*/, int /*boosterId*/) {}
    /// Returns whether the scene keeps the touch.
    virtual bool touchBegan(PlayLayer& /*layer*/, const engine::Touch& /*touch*/) { return false; }
    virtual void touchMoved(PlayLayer& /*layer*/, const engine::Touch& /*touch*/) {}
    virtual void touchEnded(PlayLayer& /*layer*/, const engine::Touch& /*touch*/) {}
    virtual void touchCancelled(PlayLayer& /*layer*/, const engine::Touch& /*touch*/) {}
    virtual void resetSelect(PlayLayer& /*layer*/) {}
};
