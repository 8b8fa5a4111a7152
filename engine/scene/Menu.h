/// A layer whose children are buttons, of which a finger presses one at a time.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine {

inline constexpr int kMenuTouchPriority = -128;

/// A menu starts at the window's centre, takes touches, and hands its colour and opacity down to its items.
class Menu : public Layer {
public:
    explicit Menu(const std::vector<MenuItem*>& items = {});
    static Menu* create(const std::vector<MenuItem*>& items = {}) { return make<Menu>(items); }

    /// A disabled menu still listens, but takes no touch.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setTouchEnabled(bool enabled) override;

    /// Stacks the items downwards, centred on the menu's position.
    void alignItemsVertically(float padding = 5);

    /// The first visible, enabled item under a point of the window.
    MenuItem* itemAt(Point world) const;
    /// Whether the menu is enabled and can be seen.
    bool canBePressed() const { return m_enabled && isVisibleInTree(); }

    bool onTouchBegan(const Touch& touch) override;
    /// The press follows the finger from item to item.
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onExit() override { press(nullptr); }

    /// Shows this item, or none, as the pressed one.
    void press(MenuItem* item);

private:
    RefPtr<MenuItem> m_pressed;
    bool m_enabled = true;
};

}  // namespace engine
