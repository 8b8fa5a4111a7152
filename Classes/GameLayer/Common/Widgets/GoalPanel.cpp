/*
 * Chooses the goals that a level shows, sets their icons in a centred row and puts a "count/need"
 * label at the same x as each icon. The items hold the numbers, and the two maps find the nodes by
 * target. The nodes are children of the parent given to the constructor, so the panel is usable
 * only while that parent keeps them.
 */
#include "GameLayer/Common/Widgets/GoalPanel.h"

#include <algorithm>

#include "GameLayer/Common/Pictures.h"
#include "Model/GameData/Config/LevelCfg.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"
#include "engine_extension/Utilities/AutoCenterNode.h"

using namespace engine;

namespace {

constexpr int kZOrder = 6;

std::vector<TargetType> targetsShownFor(const LevelCfg& level) {
    // Score and ice levels show this one goal, whatever needs the level sets besides.
    if (level.getLevelType() == kLevelTypeScore) return {kTargetScore};
    if (level.getLevelType() == kLevelTypeIce) return {kTargetIce};

    const bool onlyIngredients = level.getLevelType() == kLevelTypeKey;
    std::vector<TargetType> targets;
    // The row follows the order of the enum. The test asks whether a need is set, not whether it
    // is above 0. On a key level only keys and crowns pass.
    for (TargetType target = kDotGreen; target <= kLastTarget; ++target)
        if (level.getTargetNeed(target) && (!onlyIngredients || target == kDotKey || target == kDotCrown))
            targets.push_back(target);
    return targets;
}

std::string iconOf(TargetType target, LevelType levelType) {
    switch (levelType) {
        case kLevelTypeScore: return "PlayLayerUI/score_target.png";
        case kLevelTypeIce: return "PlayLayerUI/ice_target.png";
        // Anything but a key counts as a crown here, which holds because targetsShownFor lets only
        // those two through on such a level.
        case kLevelTypeKey: return target == kDotKey ? "PlayLayerUI/key_target.png" : "PlayLayerUI/crown_target.png";
        default: return goalDotPicture(target);
    }
}

}  // namespace

std::string goalDotPicture(TargetType target) {
    return format("PlayLayerUI/targetdot%d.png", target);
}

GoalPanel::GoalPanel(Node& parent, const LevelCfg& level, const Layout& layout) {
    const std::vector<TargetType> targets = targetsShownFor(level);
    std::vector<Node*> icons;
    // Three goals with a step of 100 around 320 start at 320 - 2 * 100 / 2 = 220 and go on to 320
    // and 420.
    float x = layout.centreX - (static_cast<float>(targets.size()) - 1) * layout.step / 2;
    for (const TargetType target : targets) {
        Sprite* icon = placeOn(&parent, sprite(iconOf(target, level.getLevelType())), {x, layout.iconY}, kZOrder);
        icons.push_back(icon);
        m_items.push_back({target});
        m_pTargetIcons[target] = icon;
        m_pTargetLabels[target] = numberLabel("", "TargetScoreFont");
        x += layout.step;
    }
    // Keys and crowns keep the step between their edges, not between their centres.
    if (level.getLevelType() == kLevelTypeKey) centreRow(icons, {layout.centreX, layout.iconY}, layout.step);

    // A second loop, because centreRow may have moved the icons and each label takes its x from
    // the final place of its icon.
    for (Item& item : m_items) {
        placeOn(&parent, m_pTargetLabels[item.target], {m_pTargetIcons[item.target]->getPosition().x, layout.labelY},
                kZOrder);
        show(item, 0,
             item.target == kTargetScore ? level.getOneStarScore() : level.getTargetNeed(item.target).value_or(0));
    }
}

GoalPanel::Item* GoalPanel::find(TargetType target) {
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [target](const Item& item) { return item.target == target; });
    // Points into the vector of items, so it holds only until that vector grows or the panel goes.
    return found == m_items.end() ? nullptr : &*found;
}

void GoalPanel::show(Item& item, int count, int need) {
    item.count = count;
    item.need = need;
    // at() throws for a target that the panel does not show, so pass only items of this panel.
    m_pTargetLabels.at(item.target)->setString(format("%d/%d", count, need));
}

void GoalPanel::tick(Item& item) {
    item.ticked = true;
    zentar::ZTLabelSpriteFrame* label = m_pTargetLabels.at(item.target);
    // The label is hidden but kept, as its parent and position place the tick. Each call adds
    // another tick, so call this once for an item.
    label->setVisible(false);
    placeOn(label->getParent(), sprite("PlayLayerUI/target_complete.png"), label->getPosition(), kZOrder);
}
