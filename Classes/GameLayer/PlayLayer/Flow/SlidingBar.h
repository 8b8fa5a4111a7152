/// A bar with two rows of scrolling tiles that drops to the middle of the window, waits, and goes back up.
#pragma once

#include <functional>
#include <vector>

#include "engine/sprites/Sprite.h"

class SlidingBar final : public engine::Sprite {
public:
    struct Look {
        const char* bar;
        const char* tile;
        engine::Point upperRow;
        engine::Point lowerRow;
    };

    explicit SlidingBar(const Look& look);

    /// It calls `landed` when it has dropped into place, and `then` when it is out of sight again; then it removes
    /// itself.
    void showOn(engine::Node& layer, std::function<void()> landed, std::function<void()> then);

private:
    std::vector<engine::Node*> addTiles(const char* tile, engine::Point origin);
    void updateForStartMoving(float dt);

    std::vector<engine::Node*> m_pStartBarTiles1;  // The upper row.
    std::vector<engine::Node*> m_pStartBarTiles2;
};
