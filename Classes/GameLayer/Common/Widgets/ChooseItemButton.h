/// The button of one booster: its picture with a count, a chosen mark and a plus sign.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/MenuItem.h"

namespace zentar {
class ZTLabelSpriteFrame;
}

/// It holds no game state. Its owner keeps the folder's sheet and "Font/ItemNumFont.plist" in use.
class ChooseItemButton final : public engine::MenuItemSprite {
public:
    static ChooseItemButton* createWithType(int type, std::string_view folder, Callback action) {
        auto* button = engine::make<ChooseItemButton>();
        return button->initWithType(type, folder, std::move(action)) ? button : nullptr;
    }
    /// The pictures are those of the booster in the folder.
    bool initWithType(int type, std::string_view folder, Callback action);

    /// The booster's id.
    int getType() const { return m_type; }
    /// A count of 0 hides the badge.
    void refresh(int count, bool chosen, bool plus);

private:
    struct Marks {
        engine::Node* badge;
        zentar::ZTLabelSpriteFrame* count;
        engine::Node* chosen;
        engine::Node* plus;
    };

    engine::Node* createFace(const std::string& folder);

    int m_type = 0;
    std::vector<Marks> m_marks;  // Those of the normal image and those of the pressed one.
};
