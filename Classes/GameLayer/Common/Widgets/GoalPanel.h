/// The goals of a level side by side, each an icon over "count/need".
#pragma once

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
struct LevelCfg;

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
        engine::Sprite* icon;
        zentar::ZTLabelSpriteFrame* label;
        int count = 0;
        int need = 0;
        bool ticked = false;

        void show(int newCount, int newNeed);
        /// Puts a tick in the place of the numbers.
        void tick();
    };

    /// Adds the goals to the parent, each with a count of 0.
    GoalPanel(engine::Node& parent, const LevelCfg& level, const Layout& layout);

    std::vector<Item>& getItems() { return m_items; }
    /// Null when the panel does not show that goal.
    Item* find(TargetType target);

private:
    std::vector<Item> m_items;
};
