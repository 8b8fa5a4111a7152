/// The shops, the settings with their help and rate dialogs, the featured game and the video gift.

#include "GameLayer/Alert/Settings/HelpAlert.h"
#include "GameLayer/Alert/Settings/RateAlert.h"
#include "GameLayer/Alert/Shops/BuyCoinAlert.h"
#include "GameLayer/Alert/Shops/BuyItemAlert.h"
#include "GameLayer/Alert/Shops/BuyLiveAlert.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Date/ZTDate.h"
#include "tools/driver/Routes.h"
#include "tools/screens/Screens.h"

namespace {

constexpr int kLevel = 30;
// Bounds the search in `watchUntilLivesCome`, so that a run of other gifts cannot keep it going
// for ever.
constexpr int kMostDays = 30;

/// `create` may change the player or the services first.
Screen overMap(std::string name, std::function<Dialog*(GameDriver&)> create) {
    return {std::move(name), [create = std::move(create)](GameDriver& game) {
                openMapAt(game, kLevel);
                create(game)->showOver(game.find<MapLayer>());
                game.pass(0.45f);
            }};
}

// The screen keeps a view and not a copy of the text, so `button` must outlive the catalogue. The
// literals in the list below do.
Screen behindButton(std::string name, std::string_view button) {
    return {std::move(name), [button](GameDriver& game) {
                openMapAt(game, kLevel);
                press(game, button);
            }};
}

Screen helpPage(int page) {
    return overMap("help-" + std::to_string(page), [page](GameDriver&) { return HelpAlert::create(page); });
}

Dialog* coinShopOnSale(GameDriver& game) {
    // Set before `create`, so that the shop is built with the sale already on.
    game.java().setService("online.ZTIAPDiscount", "2");
    return BuyCoinAlert::create();
}

Dialog* livesShopWithOneLife(GameDriver&) {
    // The lives are lowered first because the shop depends on them; `shop-lives-full` is the same
    // dialog without this step.
    gameUser().setTotalLives(1);
    return BuyLiveAlert::create();
}

Screen video(const std::string& state, std::function<void(GameDriver&)> before,
             std::vector<std::string_view> presses = {}) {
    return {"video-" + state, [before = std::move(before), presses = std::move(presses)](GameDriver& game) {
                openMapAt(game, kLevel);
                // `before` may be empty, and calling an empty `std::function` throws, hence the
                // test. It runs ahead of the button, so that the dialog opens on the changed
                // state.
                if (before) before(game);
                press(game, "MapLayerUI/btn_freegift.png");
                // Each press is given three seconds for the video to play out. The waiting screen
                // presses the same button twice: the first press earns the gift, the second meets
                // the wait.
                for (const std::string_view picture : presses) press(game, picture, 3);
            }};
}

// Takes the whole day's allowance straight from the player, without playing a single video.
void useUpVideoGifts(GameDriver&) {
    for (int gift = 0; gift < kVideoGiftsPerDay; ++gift) gameUser().takeVideoGift();
}

/// Which gift comes is a matter of chance, so this goes on watching, day after day if need be.
void watchUntilLivesCome(GameDriver& game, int lives) {
    openMapAt(game, kLevel);
    press(game, "MapLayerUI/btn_freegift.png");
    for (int day = 0; day < kMostDays; ++day) {
        // Filling up the lives each day gives a fixed number to compare with. When waiting for one
        // life, only `kFullLives` + 1 ends the search; coins leave the count at `kFullLives`, and
        // two lives overshoot it. In both cases the next day starts afresh.
        gameUser().setTotalLives(kFullLives);
        press(game, "VideoAlert/btn_bg.png", 3);
        if (gameUser().getTotalLives() == kFullLives + lives) return;
        // A day ahead, both the wait between gifts and the daily allowance are over. The press
        // that follows readies the dialog for the next round, and without it the loop would begin
        // on yesterday's state.
        GameDriver::jumpClock(zentar::kSecondsPerDay);
        press(game, "VideoAlert/btn_bg.png");
    }
}

const Screens kScreens{
    behindButton("settings", "MapLayerUI/setting.png"),
    helpPage(1),
    helpPage(2),
    helpPage(3),
    behindButton("rate", "MapLayerUI/rate.png"),
    overMap("rate-coins", [](GameDriver&) { return RateAlert::create(true); }),
    behindButton("featured-game", "MapLayerUI/gift.png"),
    overMap("shop-coins", [](GameDriver&) { return BuyCoinAlert::create(); }),
    overMap("shop-coins-sale", coinShopOnSale),
    overMap("shop-lives", livesShopWithOneLife),
    overMap("shop-lives-full", [](GameDriver&) { return BuyLiveAlert::create(); }),
    overMap("shop-booster", [](GameDriver&) { return BuyItemAlert::create(kBoosterRocket); }),
    video("ready", {}),
    video("loading", [](GameDriver& game) { game.java().setService("video", "unavailable"); }),
    video("none-left", useUpVideoGifts),
    video("gift-coins", {}, {"VideoAlert/btn_bg.png"}),
    {"video-gift-life", [](GameDriver& game) { watchUntilLivesCome(game, 1); }},
    {"video-gift-lives", [](GameDriver& game) { watchUntilLivesCome(game, 2); }},
    video("waiting", {}, {"VideoAlert/btn_bg.png", "VideoAlert/btn_bg.png"}),
};

}  // namespace
