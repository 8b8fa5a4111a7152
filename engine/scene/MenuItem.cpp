/*
 * Implements what menu items show when pressed, disabled or activated. A menu calls select() and
 * unselect() as the finger comes and goes, then activate() on release; each kind overrides these
 * to change its picture, zoom its label or step to its next item. The content size follows the
 * normal image, the label or the current item, and that size is the area a menu tests for touches.
 */
#include "engine/scene/MenuItem.h"

#include "engine/core/Log.h"
#include "engine/time/Actions.h"

namespace engine {
namespace {

constexpr float kPressedLabelScale = 1.2f;
constexpr float kLabelZoomSeconds = 0.1f;

}  // namespace

MenuItem::MenuItem(Callback callback) : m_callback(std::move(callback)) {
    setAnchorPoint(kAnchorCentre);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
}

// The enabled test is made here as well as in the menu, so a direct call on a disabled item does
// nothing.
void MenuItem::activate() {
    // A copy, since the call-back may set another.
    if (const Callback callback = m_callback; m_enabled && callback) callback();
}

MenuItemSprite::MenuItemSprite(Node* normal, Node* selected, Callback callback) : MenuItem(std::move(callback)) {
    setNormalImage(normal);
    setSelectedImage(selected);
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    if (image) Node::setContentSize(image->getContentSize());
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void MenuItemSprite::select() {
    MenuItem::select();
    showCurrentImage();
}

void MenuItemSprite::unselect() {
    MenuItem::unselect();
    showCurrentImage();
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image) {
    if (slot == image) return;
    // The old image must leave while the slot still names it. An empty slot is fine, as
    // removeChild() ignores null.
    removeChild(slot);
    slot = image;
    if (image) addChild(image)->setAnchorPoint(kAnchorBottomLeft);
    showCurrentImage();
}

// Shows at most one image. A disabled item falls back to the normal one even while selected, and
// without a normal image an unpressed item shows nothing.
void MenuItemSprite::showCurrentImage() {
    const Node* current = m_normal;
    if (isEnabled() && isSelected() && m_selectedImage) current = m_selectedImage;
    for (Node* image : {m_normal.get(), m_selectedImage.get()})
        if (image) image->setVisible(image == current);
}

MenuItemLabel::MenuItemLabel(Node* label, Callback callback) : MenuItem(std::move(callback)), m_label(label) {
    addChild(label)->setAnchorPoint(kAnchorCentre);
    fitLabel();
}

void MenuItemLabel::fitLabel() {
    Node::setContentSize(m_label->getContentSize());
    m_label->setPosition(getContentSize().centre());
}

void MenuItemLabel::select() {
    MenuItem::select();
    zoomLabel(kPressedLabelScale);
}

void MenuItemLabel::unselect() {
    MenuItem::unselect();
    zoomLabel(1);
}

void MenuItemLabel::zoomLabel(float scale) {
    // Ends a zoom still under way, so that a quick press and release do not leave two actions
    // setting the scale. Other actions on the label stop too.
    m_label->stopAllActions();
    m_label->runAction(scaleTo(kLabelZoomSeconds, scale));
}

MenuItemToggle::MenuItemToggle(const std::vector<MenuItem*>& items, Callback callback)
    : MenuItem(std::move(callback)), m_items(items.begin(), items.end()) {
    for (MenuItem* item : m_items) addChild(item);
    // With an empty list this fails its check and the index stays 0, which is why select() and
    // activate() test for emptiness before using it.
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (!check(index >= 0 && index < std::ssize(m_items), "a toggle has no such item")) return;
    m_index = index;
    MenuItem* current = m_items[index];
    for (MenuItem* item : m_items) item->setVisible(item == current);
    Node::setContentSize(current->getContentSize());
    current->setPosition(getContentSize().centre());
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : m_items) item->setEnabled(enabled);
}

void MenuItemToggle::select() {
    MenuItem::select();
    if (!m_items.empty()) m_items[m_index]->select();
}

void MenuItemToggle::unselect() {
    MenuItem::unselect();
    // Releases all items, not just the current one, since the index may have changed during the
    // press.
    for (MenuItem* item : m_items) item->unselect();
}

void MenuItemToggle::activate() {
    // Moves on before the call-back runs, so the call-back reads the new index. With three items,
    // index 2 goes to (2 + 1) % 3 = 0.
    if (isEnabled() && !m_items.empty()) setSelectedIndex((m_index + 1) % static_cast<int>(m_items.size()));
    MenuItem::activate();
}

}  // namespace engine
