// Saves whose counts stand at an int's limits, played through the screens that change those counts.
#include <gtest/gtest.h>

#include <limits>

#include "GameLayer/Alert/Gifts/WelcomeGiftAlert.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "GameLayer/PlayLayer/PlayLayer.h"
#include "Model/GameData/Player/DataSource.h"
#include "tests/support/PlantedSave.h"
#include "tools/driver/Routes.h"

namespace {

TEST(SavedCounts, TheFirstStartSpendsALifeFromTheLowestAndSavesTheLowest) {
    GameDriver game;
    plantSave(game.dataFolder(), R"({"gameUser":{"CodingClass":"ZTCoder","CodingValue":{"TotalLives":-2147483648}}})");
    game.launch();
    ASSERT_TRUE(game.waitFor<PlayLayer>());

    game.kill();
    game.launch();
    EXPECT_FALSE(gameUser().getFirstStartGameMarker()) << "the save was written after the first start";
    EXPECT_EQ(gameUser().getTotalLives(), std::numeric_limits<int>::min());
}

TEST(SavedCounts, TheWelcomeGiftOnTopOfTheMostCoinsSavesTheMost) {
    GameDriver game;
    plantSave(game.dataFolder(), R"({"gameUser":{"CodingClass":"ZTCoder","CodingValue":{"TotalCoins":2147483647,
        "FirstStartGameMarker":0,"CurrentLevel":2,"LastDailyRewardTime":1e11}}})");
    game.launch();
    ASSERT_TRUE(game.waitFor<MainLayer>());
    press(game, "MainLayerUI/btn_play.png");
    ASSERT_TRUE(game.waitFor<MapLayer>());
    ASSERT_TRUE(game.waitFor<WelcomeGiftAlert>());

    game.kill();
    game.launch();
    EXPECT_TRUE(gameUser().getGiftCoinSended()) << "the save was written after the gift";
    EXPECT_EQ(gameUser().getTotalCoins(), std::numeric_limits<int>::max());
    EXPECT_EQ(game.warnings(), std::vector<std::string>{});
}

}  // namespace
