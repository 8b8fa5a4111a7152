/*
 * Turns a touch into the press of one item at a time. A touch that begins on an item is taken,
 * moves carry the press along, and the end releases the item before activating it. Changes of the
 * pressed item go through press(), which keeps m_pressed and the items' own state in step.
 */
#include "engine/scene/Menu.h"

namespace engine {

Menu::Menu(const std::vector<MenuItem*>& items) {
    setPosition(winSize().centre());
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setTouchPriority(kMenuTouchPriority);
    Layer::setTouchEnabled(true);
    for (MenuItem* item : items) addChild(item);
}

void Menu::setTouchEnabled(bool enabled) {
    // No end or cancel follows once the layer stops listening, so the press is let go here.
    if (!enabled) press(nullptr);
    Layer::setTouchEnabled(enabled);
}

void Menu::alignItemsVertically(float padding) {
    const auto heightOf = [](const Node* item) { return item->getContentSize().height * item->getScaleY(); };
    // Starts one padding short, as the loop adds one per item. Three items 20 high with padding 5
    // give 70, so their centres lie at 25, 0 and -25.
    float total = -padding;
    for (const Node* item : getChildren()) total += heightOf(item) + padding;

    float top = total / 2;
    for (Node* item : getChildren()) {
        item->setPosition({0, top - heightOf(item) / 2});
        top -= heightOf(item) + padding;
    }
}

MenuItem* Menu::itemAt(Point world) const {
    for (Node* child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (Rect{{}, item->getContentSize()}.contains(item->convertToNodeSpace(world))) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (!canBePressed()) return false;
    press(itemAt(touch.location));
    return m_pressed != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& /*touch*/) {
    // Held here because press(nullptr) clears m_pressed, and the item is still needed afterwards.
    const RefPtr<MenuItem> item = m_pressed;
    press(nullptr);
    // While the finger was down the menu may have been disabled, or the item taken out.
    if (item && m_enabled && item->getParent() == this) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    press(nullptr);
}

void Menu::press(MenuItem* item) {
    if (m_pressed == item) return;
    if (m_pressed) m_pressed->unselect();
    m_pressed = item;
    if (m_pressed) m_pressed->select();
}

}  // namespace engine
