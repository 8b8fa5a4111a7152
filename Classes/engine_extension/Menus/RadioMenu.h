/// A menu that keeps one item selected, like radio buttons.
#pragma once

#include "engine/scene/Menu.h"

// A touch is claimed only if it starts on an item while the menu can be pressed. The choice is
// made at release by the item then under the finger, so sliding to a neighbour picks that one.
class RadioMenu final : public engine::Menu {
public:
    using Menu::Menu;
    static RadioMenu* create(const std::vector<engine::MenuItem*>& items = {}) {
        return engine::make<RadioMenu>(items);
    }

    engine::MenuItem* getCurrentMenuItem() const { return m_current; }
    void setCurrentMenuItem(engine::MenuItem* item) {
        if (m_current) m_current->unselect();
        m_current = item;
        if (item) item->select();
    }

    bool onTouchBegan(const engine::Touch& touch) override { return canBePressed() && itemAt(touch.location); }
    void onTouchMoved(const engine::Touch&) override {}
    void onTouchEnded(const engine::Touch& touch) override {
        engine::MenuItem* item = itemAt(touch.location);
        // Releasing on the selected item does not activate it again.
        if (!item || item == m_current) return;
        // The selection changes first, so code run by the activation already finds the new item as
        // current.
        setCurrentMenuItem(item);
        item->activate();
    }

private:
    engine::RefPtr<engine::MenuItem> m_current;
};
