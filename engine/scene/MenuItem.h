/// The buttons of a menu: one of pictures, one of a label, and one that steps through several.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Anchored at its centre; hands its colour and opacity down to what it shows.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    explicit MenuItem(Callback callback = {});

    void setCallback(Callback callback) { m_callback = std::move(callback); }
    bool isEnabled() const { return m_enabled; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Selected means shown as pressed.
    bool isSelected() const { return m_selected; }
    virtual void select() { m_selected = true; }
    virtual void unselect() { m_selected = false; }
    /// Runs the call-back, if the item is enabled.
    virtual void activate();

private:
    Callback m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

/// Takes the size of its normal image. The images are its children, with their bottom-left corners on its own.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite() = default;
    MenuItemSprite(Node* normal, Node* selected, Callback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback = {}) {
        return make<MenuItemSprite>(normal, selected, std::move(callback));
    }

    Node* getNormalImage() const { return m_normal; }
    Node* getSelectedImage() const { return m_selectedImage; }
    /// Without a selected image, the normal one stands in.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image) { replaceImage(m_selectedImage, image); }

    void setEnabled(bool enabled) override;
    void select() override;
    void unselect() override;

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showCurrentImage();

    RefPtr<Node> m_normal;
    RefPtr<Node> m_selectedImage;
};

/// Shows a label, or any other node, and grows while it is pressed.
class MenuItemLabel : public MenuItem {
public:
    explicit MenuItemLabel(Node* label, Callback callback = {});
    static MenuItemLabel* create(Node* label, Callback callback = {}) {
        return make<MenuItemLabel>(label, std::move(callback));
    }

    Node* getLabel() const { return m_label; }
    /// Takes the label's size again, after its text has changed.
    void fitLabel();

    void select() override;
    void unselect() override;

private:
    void zoomLabel(float scale);

    RefPtr<Node> m_label;
};

/// Shows one of its items. A tap moves on to the next and then runs the toggle's own call-back.
class MenuItemToggle : public MenuItem {
public:
    explicit MenuItemToggle(const std::vector<MenuItem*>& items, Callback callback = {});
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback = {}) {
        return make<MenuItemToggle>(items, std::move(callback));
    }

    int getSelectedIndex() const { return m_index; }
    void setSelectedIndex(int index);

    void setEnabled(bool enabled) override;
    void select() override;
    void unselect() override;
    void activate() override;

private:
    std::vector<RefPtr<MenuItem>> m_items;
    int m_index = 0;
};

}  // namespace engine
