/// The goals of a level side by side, each an icon over "count/need".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Model/GameData/Board/Cell.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
namespace zentar {
class ZTLabelSpriteFrame;
}
class LevelCfg;

/// The icon of a goal to collect dots of this colour, or keys, crowns and the other pieces.
std::string goalDotPicture(TargetType target);

/// Its owner keeps "PlayLayer/PlayLayerUI.plist" and "Font/TargetScoreFont.plist" in use.
class GoalPanel {
public:
    struct Layout {
        float centreX;
        float iconY;
        float labelY;
        float step;
    };

    struct Item {
        TargetType target;
        int count = 0;
        int need = 0;
        bool ticked = false;
    };

    /// Adds the goals to the parent, each with a count of 0.
    GoalPanel(engine::Node& parent, const LevelCfg& level, const Layout& layout);

    std::vector<Item>& getItems() { return m_items; }
    /// Null when the panel does not show that goal.
    Item* find(TargetType target);
    /// The icon and the "count/need" label of each goal shown.
    const std::map<TargetType, engine::Sprite*>& getTargetIcons() const { return m_pTargetIcons; }
    const std::map<TargetType, zentar::ZTLabelSpriteFrame*>& getTargetLabels() const { return m_pTargetLabels; }

    void show(Item& item, int count, int need);
    /// Puts a tick in the place of the numbers.
    void tick(Item& item);

private:
    std::vector<Item> m_items;
    std::map<TargetType, engine::Sprite*> m_pTargetIcons;
    std::map<TargetType, zentar::ZTLabelSpriteFrame*> m_pTargetLabels;
};
