// Every page of the map, as it opens on each level and each layout: the head keeps off the other levels' numbers.
#include <gtest/gtest.h>

#include "GameLayer/MapLayer/Levels/LevelButton.h"
#include "Model/GameData/Config/GameConfig.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"
#include "tools/driver/Routes.h"

using namespace engine;

namespace {

const Node* numberOf(const LevelButton& button) {
    for (const auto& child : button.getChildren())
        if (dynamic_cast<const zentar::ZTLabelSpriteFrame*>(child.get())) return child.get();
    return nullptr;
}

class MapPages : public testing::TestWithParam<Size> {};

}  // namespace

TEST_P(MapPages, TheHeadKeepsOffEveryOtherLevelsNumber) {
    GameDriver game({.size = GetParam(), .java = false});
    for (int level = 1; level <= kLastLevel; ++level) {
        openMapAt(game, level);
        // The head breathes; this is its box at rest.
        Node* head = game.findPicture("MapLayerUI/icon.png");
        ASSERT_TRUE(head);
        head->stopAllActions();
        head->setScale(1);
        for (const LevelButton* button : game.findAll<LevelButton>()) {
            if (!button->isVisibleInTree() || button->getLevel() == level) continue;
            const Node* number = numberOf(*button);
            ASSERT_TRUE(number);
            EXPECT_FALSE(head->worldBoundingBox().intersects(number->worldBoundingBox()))
                << "the head on " << level << " covers the number of " << button->getLevel();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapPages,
                         testing::Values(Size{480, 800}, Size{480, 854}, Size{768, 1024}, Size{768, 1280},
                                         Size{768, 1366}),
                         [](const auto& layout) { return format("%gx%g", layout.param.width, layout.param.height); });
