// Every page of the map, as it opens on each level and each layout: the head keeps off the other levels' numbers, and
// nothing that stands still over the map hides a level's button.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "GameLayer/MapLayer/Levels/LevelButton.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/GameUser.h"
#include "Model/GameData/Player/LocalTime.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "ZTKit/Views/ZTLazyScrollLayer.h"
#include "engine/core/Text.h"
#include "engine/sprites/Sprite.h"
#include "tools/driver/Routes.h"

using namespace engine;

namespace {

const Node* numberOf(const LevelButton& button) {
    for (const auto& child : button.getChildren())
        if (dynamic_cast<const zentar::ZTLabelSpriteFrame*>(child.get())) return child.get();
    return nullptr;
}

bool scrollsWithTheMap(const Node& node) {
    for (const Node* above = node.getParent(); above; above = above->getParent())
        if (dynamic_cast<const ZTLazyScrollLayer*>(above)) return true;
    return false;
}

/// The counters along the top and the plain buttons along the bottom frame the map: a level partly under them is at
/// the edge of the view, as one partly beyond the window is, and comes into it as the map scrolls.
Rect viewBetweenTheBars(const GameDriver& game) {
    float top = winSize().height;
    for (const std::string_view picture : {"MapLayerUI/live.png", "MapLayerUI/money.png", "MapLayerUI/setting.png"})
        top = std::min(top, game.findPicture(picture)->worldBoundingBox().minY());
    float bottom = 0;
    for (const std::string_view picture : {"MapLayerUI/home.png", "MapLayerUI/rate.png", "MapLayerUI/gift.png"})
        bottom = std::max(bottom, game.findPicture(picture)->worldBoundingBox().maxY());
    return {0, bottom, winSize().width, top - bottom};
}

/// The levels whose buttons show whole between the bars.
std::vector<const LevelButton*> levelsInView(const GameDriver& game) {
    const Rect view = viewBetweenTheBars(game);
    std::vector<const LevelButton*> inView;
    for (const LevelButton* button : game.findAll<LevelButton>()) {
        const Rect box = button->worldBoundingBox();
        if (box.minY() >= view.minY() && box.maxY() <= view.maxY()) inView.push_back(button);
    }
    return inView;
}

/// Every picture of the counters and of the buttons at the edges, with their dots and badges.
std::vector<const Sprite*> fixedDisplay(const GameDriver& game) {
    std::vector<const Sprite*> pictures;
    for (const Sprite* picture : game.findAll<Sprite>())
        if (!scrollsWithTheMap(*picture)) pictures.push_back(picture);
    return pictures;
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

TEST_P(MapPages, NothingOverTheMapHidesALevelsButton) {
    GameDriver game({.size = GetParam(), .java = false});
    // The buttons at the edges stand a little otherwise once the invitation is paid and the video gift counts down.
    const struct {
        const char* when;
        std::function<void(GameUser&)> prepare;
    } situations[] = {
        {"with the invitation unpaid", {}},
        {"with the invitation paid and the video gift counting down",
         [](GameUser& user) {
             user.setInviteGiftSended(true);
             user.setLastVideoRewardTime(localNow());
             user.setVideoAvailableCount(1);
         }},
    };
    for (const auto& [when, prepare] : situations)
        for (int level = 1; level <= kLastLevel; ++level) {
            openMapAt(game, level, prepare);
            const std::vector<const Sprite*> fixed = fixedDisplay(game);
            ASSERT_FALSE(fixed.empty());
            for (const LevelButton* button : levelsInView(game))
                for (const Sprite* picture : fixed)
                    EXPECT_FALSE(picture->worldBoundingBox().intersects(button->worldBoundingBox()))
                        << "on the map opened at " << level << " " << when << ", " << picture->getPictureName()
                        << " lies over " << button->getLevel();
        }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MapPages,
                         testing::Values(Size{480, 800}, Size{480, 854}, Size{768, 1024}, Size{768, 1280},
                                         Size{768, 1366}),
                         [](const auto& layout) { return format("%gx%g", layout.param.width, layout.param.height); });
