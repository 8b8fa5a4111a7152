/// A menu for a scrolling surface: it lets touches through, and drops a press once the finger has moved.
#pragma once

#include "engine/scene/Menu.h"

class IgnoreMoveMenu final : public engine::Menu {
public:
    explicit IgnoreMoveMenu(const std::vector<engine::MenuItem*>& items) : Menu(items) { setSwallowsTouches(false); }
    static IgnoreMoveMenu* create(const std::vector<engine::MenuItem*>& items = {}) {
        return engine::make<IgnoreMoveMenu>(items);
    }

    void onTouchMoved(const engine::Touch& touch) override {
        if (touch.location.distanceTo(touch.startLocation) > kLongestTap) press(nullptr);
    }

private:
    static constexpr float kLongestTap = 10;
};
