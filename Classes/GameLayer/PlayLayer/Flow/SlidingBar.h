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

    /// When it is out of sight again it calls back, and removes itself.
    void showOn(engine::Node& layer, std::function<void()> then);

private:
    std::vector<engine::Node*> addTiles(const char* tile, engine::Point origin);
    void updateForStartMoving(float dt);

    std::vector<engine::Node*> m_upperTiles;
    std::vector<engine::Node*> m_lowerTiles;
};
