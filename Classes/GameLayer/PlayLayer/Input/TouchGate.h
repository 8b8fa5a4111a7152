/// Decides whether the board and the HUD's menus take touches: they do while nothing holds them off.
#pragma once

#include <bitset>
#include <vector>

#include "engine/scene/Layer.h"

/// Each reason is held and released on its own, so the end of one wait cannot let the player in on another.
class TouchGate {
public:
    enum class Hold {
        Turn,        ///< The rules are at work, or the level has not begun or is over.
        BoosterBar,  ///< The bar is sliding.
        Shuffle,     ///< The board has no move left, and its dots are being shuffled.
        Count
    };

    void add(engine::Layer* layer) {
        m_layers.push_back(layer);
        layer->setTouchEnabled(isOpen());
    }
    void hold(Hold reason) { set(reason, true); }
    void release(Hold reason) { set(reason, false); }
    bool isOpen() const { return m_holds.none(); }

private:
    void set(Hold reason, bool held) {
        m_holds.set(static_cast<std::size_t>(reason), held);
        for (engine::Layer* layer : m_layers) layer->setTouchEnabled(isOpen());
    }

    std::vector<engine::Layer*> m_layers;
    std::bitset<static_cast<std::size_t>(Hold::Count)> m_holds;
};
