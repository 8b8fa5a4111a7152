/// A sprite menu item that grows a little while it is pressed.
#pragma once

#include "engine/scene/MenuItem.h"

class ScaleMenuItem final : public engine::MenuItemSprite {
public:
    using MenuItemSprite::MenuItemSprite;
    static ScaleMenuItem* create(engine::Node* normal, engine::Node* selected, Callback callback) {
        return engine::make<ScaleMenuItem>(normal, selected, std::move(callback));
    }

    void select() override;
    void unselect() override;
    void activate() override;

private:
    void zoomTo(float scale);

    float m_restingScale = 1;
};
