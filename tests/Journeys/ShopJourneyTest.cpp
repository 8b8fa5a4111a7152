// The shops, the settings, the video gift and the featured game, as a player reaches them from the map.
#include <gmock/gmock.h>

#include "GameLayer/Alert/Gifts/FeatureAlert.h"
#include "GameLayer/Alert/Gifts/VideoAlert.h"
#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Alert/Settings/HelpAlert.h"
#include "GameLayer/Alert/Settings/RateAlert.h"
#include "GameLayer/Alert/Settings/SettingAlert.h"
#include "GameLayer/Alert/Shops/BuyCoinAlert.h"
#include "GameLayer/Alert/Shops/BuyItemAlert.h"
#include "GameLayer/Alert/Shops/BuyLiveAlert.h"
#include "GameLayer/Common/Widgets/ChooseItemButton.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "IAP/IAPHelper.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "Model/GameData/Player/IAPProduct.h"
#include "ZTKit/Data/ZTJSON.h"
#include "ZTKit/Date/ZTDate.h"
#include "ZTKit/Platform/ZTNotifications.h"
#include "ZTKit/Platform/ZTServers.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "ZTKit/ZTAdKit/ZTAdUnit.h"
#include "engine/text/Label.h"
#include "tests/support/TestServer.h"
#include "tools/driver/Routes.h"

using namespace engine;

namespace {

// The current level of the tests that open the map, and the one whose start dialog they show.
constexpr int kLevel = 9;
/// The coin shop's lowest button, which is the one that `press` finds.
constexpr int kLargestPack = 2800;

// Looks through the direct children only and returns the first price label, or null for a face
// without one, such as that of a close button.
const zentar::ZTLabelSpriteFrame* priceOn(const Node& face) {
    for (const Node* child : face.getChildren())
        if (const auto* label = dynamic_cast<const zentar::ZTLabelSpriteFrame*>(child)) return label;
    return nullptr;
}

// Each test gets its own running game and leaves its warnings to be checked at the end. A test
// that provokes one lists it in m_expectedWarnings; the others leave the list empty, which demands
// that there be none.
class ShopJourney : public testing::Test {
protected:
    // The check sits in the destructor because the game is still alive there, its members being
    // destroyed afterwards. The warnings must match in number and order.
    ~ShopJourney() override { EXPECT_THAT(game.warnings(), testing::ElementsAreArray(m_expectedWarnings)); }

    // Boosters can only be changed here by a difference, so the count is taken from itself: with 3
    // in stock, adding -3 leaves 0. The booster's own test needs that empty stock to be offered
    // the purchase.
    void openMapWith(int coins, int lives) {
        openMapAt(game, kLevel, [=](GameUser& user) {
            user.setTotalCoins(coins);
            user.setTotalLives(lives);
            user.addItemCount(kBoosterExtraMoves, -user.getItemCount(kBoosterExtraMoves));
        });
    }

    // Needs the map to be on screen, since the dialog is shown over it. The second that passes
    // lets it come to rest before a button is pressed.
    template <class T>
    T* open(T* dialog) {
        dialog->showOver(game.find<MapLayer>());
        game.pass(1);
        return dialog;
    }

    /// The leftmost or the topmost of the buttons that share a picture.
    void pressFirst(std::string_view picture) {
        // The counterpart of `press`, which takes the other end of the same row. On the map the
        // first plus opens the lives shop, and the one that `press` finds opens the coin shop.
        for (Sprite* face : game.findAll<Sprite>()) {
            if (face->getPictureName() != picture) continue;
            // Returns right after the tap, which may close the dialog that the remaining faces
            // belong to.
            game.tap(*face);
            return game.pass(1);
        }
        // Ends this helper but not the test that called it, so later checks may fail as a
        // consequence.
        FAIL() << "not on screen: " << picture;
    }

    void goBack() {
        game.pressBackKey();
        game.pass(1);
    }

    /// Only what has been saved comes through this.
    void crashAndStartAgain() {
        game.kill();
        game.launch();
    }

    GameDriver game;
    std::vector<testing::Matcher<std::string>> m_expectedWarnings;
};

// Buys the same pack twice, refused and then accepted. Both presses count as clicks, but just one
// as paid, and the coins go from 7 to 2807 once.
TEST_F(ShopJourney, CoinsAreGrantedOnceAndAFailedPurchaseGrantsNothing) {
    openMapWith(7, 5);
    press(game, "MapLayerUI/plus.png");

    game.java().setService("store", "failure");
    press(game, "BuyCoinAlert/btn_buy_coins.png");
    EXPECT_EQ(gameUser().getTotalCoins(), 7);

    game.java().setService("store", "success");
    press(game, "BuyCoinAlert/btn_buy_coins.png");
    EXPECT_TRUE(game.find<BuyCoinAlert>()) << "only a shop with an opener closes by itself";
    EXPECT_EQ(game.logged("event [CoinsStore, {Map=Display}]"), 1);
    EXPECT_EQ(game.logged("event [CoinsStore, {Map=Clicked_2800_$19.99}]"), 2);
    EXPECT_EQ(game.logged("event [CoinsStore, {Map=Paid_2800_$19.99}]"), 1);

    crashAndStartAgain();
    // Read after the crash, so the coins and the removal of the ads were both saved with the
    // purchase rather than at some later moment.
    EXPECT_EQ(gameUser().getTotalCoins(), 7 + kLargestPack);
    EXPECT_TRUE(appInfo().getDidRemoveAd());
}

// A refill costs 100 coins, so exactly the whole purse goes and the lives rise from 4 to 5. At 5
// they are full, yet a pack from the store still adds its own 5 on top, which gives the 10 at the
// end.
TEST_F(ShopJourney, ARefillTakesExactlyItsPriceAndCannotBeBoughtWithFullLives) {
    openMapWith(100, 4);
    pressFirst("MapLayerUI/plus.png");
    pressFirst("BuyLiveAlert/btn_buy_live.png");
    EXPECT_FALSE(game.find<BuyLiveAlert>());
    EXPECT_EQ(game.logged("event [LifeStore, {Map=RefillLives}]"), 1);

    pressFirst("MapLayerUI/plus.png");
    // With full lives the refill shows another picture. From here on the first button with the
    // buying picture is therefore the pack for money, no longer the refill.
    EXPECT_TRUE(game.findPicture("BuyLiveAlert/btn_full.png"));
    for (const char* outcome : {"failure", "success"}) {
        game.java().setService("store", outcome);
        pressFirst("BuyLiveAlert/btn_buy_live.png");
    }
    EXPECT_EQ(game.logged("event [LifeStore, {Map=Clicked_5Lives_$0.99}]"), 2);
    EXPECT_EQ(game.logged("event [LifeStore, {Map=Paid_5Lives_$0.99}]"), 1);

    crashAndStartAgain();
    EXPECT_EQ(gameUser().getTotalCoins(), 0);
    EXPECT_EQ(gameUser().getTotalLives(), 10);
}

// Gives one product in each shop a price with a space before the currency sign and compares the
// two faces of its button. The normal face draws the text without the space and so comes out
// narrower than the pressed one.
TEST_F(ShopJourney, OnlyThePressedPriceKeepsTheSpacesOfTheStoresText) {
    openMapWith(0, 1);
    IAPHelper& store = IAPHelper::sharedIAPHelper();
    store.getCoinProduct(0)->setLocalizedPrice("1.99 \u20ac");
    store.getLiveProduct(0)->setLocalizedPrice("0.99 \u20ac");
    // The list names its element type because the two shops differ in type and share only the
    // base.
    for (Dialog* shop : std::initializer_list<Dialog*>{BuyCoinAlert::create(), BuyLiveAlert::create()}) {
        int spacedPrices = 0;
        for (Node* child : shop->getMenu()->getChildren()) {
            // Children that are no menu items, buttons without a price and prices without the
            // space are passed over.
            const auto* item = dynamic_cast<MenuItemSprite*>(child);
            const auto* normal = item ? priceOn(*item->getNormalImage()) : nullptr;
            if (!normal || !normal->getString().ends_with(" \u20ac")) continue;
            const auto* pressed = priceOn(*item->getSelectedImage());
            ASSERT_TRUE(pressed);
            EXPECT_TRUE(normal->getIgnoreSpaceCharacter());
            EXPECT_FALSE(pressed->getIgnoreSpaceCharacter());
            EXPECT_LT(normal->getContentSize().width, pressed->getContentSize().width);
            ++spacedPrices;
        }
        // Guards the loop itself: if no price had matched, none of the checks above would have run
        // and the test would pass empty.
        EXPECT_EQ(spacedPrices, 1);
    }
}

// Follows a chain of dialogs: no lives leads from the start dialog to the lives shop, and 99
// coins, one short of a refill, lead on to the coin shop. Each has to give way to the one that
// opened it once its purchase is made.
TEST_F(ShopJourney, WithoutLivesOrCoinsThePlayerIsLedThroughBothShopsAndBack) {
    openMapWith(99, 0);
    GameStartAlert* start = open(GameStartAlert::create(kLevel));
    press(game, "GameStartAlert/btn_play.png");
    pressFirst("BuyLiveAlert/btn_buy_live.png");
    EXPECT_EQ(gameUser().getTotalLives(), 0);

    game.java().setService("store", "failure");
    press(game, "BuyCoinAlert/btn_buy_coins.png");
    // A failed purchase keeps the shop open for another try. The successful one closes it, since
    // this time the shop has an opener to return to.
    EXPECT_TRUE(game.find<BuyCoinAlert>());
    game.java().setService("store", "success");
    press(game, "BuyCoinAlert/btn_buy_coins.png");
    EXPECT_FALSE(game.find<BuyCoinAlert>());
    pressFirst("BuyLiveAlert/btn_buy_live.png");
    EXPECT_FALSE(game.find<BuyLiveAlert>());
    // 99 coins and the pack of 2800 make 2899; the refill takes 100 of them, leaving 2799 and 5
    // lives.
    EXPECT_EQ(gameUser().getTotalLives(), 5);
    EXPECT_EQ(gameUser().getTotalCoins(), 99 + kLargestPack - 100);
    EXPECT_EQ(game.logged("event [CoinsStore, {RefillLives=Display}]"), 1);
    EXPECT_EQ(game.logged("event [LifeStore, {LevelBegin=RefillLives}]"), 1);

    // The start dialog had moved aside for the shops. Being centred again shows that it came back,
    // and not merely that it still exists.
    EXPECT_NEAR(start->getBackgroundNode()->worldBoundingBox().centre().x, winSize().width / 2, 0.1);
    goBack();
    EXPECT_FALSE(game.find<GameStartAlert>());
    EXPECT_TRUE(game.find<MapLayer>());
}

// Tries the purchase on both sides of its boundary: one coin too few, then exactly the price.
TEST_F(ShopJourney, ABoughtBoosterIsChosenAndTooFewCoinsBuyNone) {
    openMapWith(0, 5);
    // Taken from the loaded configuration, so the test still holds when the booster's price
    // changes.
    const int price = GameConfig::sharedInstance().getBooster(kBoosterExtraMoves)->getPrice();
    gameUser().setTotalCoins(price - 1);
    GameStartAlert* start = open(GameStartAlert::create(kLevel));
    // The stock is empty, so the tap opens the purchase instead of choosing the booster.
    game.tap(*game.findAll<ChooseItemButton>().front());
    game.pass(1);

    press(game, "BuyItemAlert/button.png");
    EXPECT_EQ(game.logged("event [CoinsStore, {BuyBooster=Display}]"), 1);
    EXPECT_EQ(gameUser().getItemCount(kBoosterExtraMoves), 0);
    // Closes the coin shop that the missing coin opened and uncovers the booster's dialog, which
    // is still waiting below.
    goBack();

    gameUser().setTotalCoins(gameUser().getTotalCoins() + 1);
    press(game, "BuyItemAlert/button.png");
    EXPECT_FALSE(game.find<BuyItemAlert>());
    // The player asked for the booster, so buying it chooses it as well. Choosing does not use it
    // up: the save still holds 1.
    EXPECT_TRUE(start->getItem1Checked());

    crashAndStartAgain();
    EXPECT_EQ(gameUser().getItemCount(kBoosterExtraMoves), 1);
    EXPECT_EQ(gameUser().getTotalCoins(), 0);
}

TEST_F(ShopJourney, AShortProductTableLeavesTheRowsThatItHas) {
    game.launchAtLevel(kLevel, [](GameUser& user) { user.setTotalLives(1); });
    // The table has two coin packs and no section for lives at all.
    Dictionary tables;
    tables.set("IAPProductCfg_android", zentar::ZTJSON().objectWithString(R"({"Coins": {"Discount_0": [
        {"ProductID": "small", "USDPrice": "1.99", "RewardNumber": "200"},
        {"ProductID": "big", "USDPrice": "9.99", "RewardNumber": "1200"}]}})"));
    // Replaces the tables that the launch read, so it must come before the shops are created from
    // them.
    GameConfig::sharedInstance().readTables(tables);

    // Each has its close button besides.
    EXPECT_EQ(BuyCoinAlert::create()->getMenu()->getChildren().size(), 3u);
    // Two packs and the close button made three above. Here only the refill for coins and the
    // close button remain, because the row of the missing pack is left out.
    EXPECT_EQ(BuyLiveAlert::create()->getMenu()->getChildren().size(), 2u);
    // Asking for the missing pack is reported once, which the fixture's destructor then expects
    // instead of a clean log.
    m_expectedWarnings = {testing::HasSubstr("assertion failed: getLiveProduct: there is no lives pack")};
}

TEST_F(ShopJourney, HelpAndRatingSlideBackIntoTheSettings) {
    openMapWith(0, 5);
    const int gamesBeforePrompt = appInfo().getShowRatePlayTimes();
    press(game, "MapLayerUI/setting.png");

    press(game, "SettingAlert/icon_help.png");
    // Leaves after 0.9 seconds, while the second page is still fading in, so the next press falls
    // on a page that does not take it yet. The page is therefore still the second, and the third
    // press, with time enough behind it, brings up the one with the OK button.
    press(game, "HelpAlert/btn_next_en.png", 0.9f);
    press(game, "HelpAlert/btn_next_en.png");
    EXPECT_TRUE(game.findPicture("HelpAlert/help2_image.png")) << "a page that is fading in takes no press";
    press(game, "HelpAlert/btn_next_en.png", 1.5f);
    press(game, "HelpAlert/ok_en.png");
    EXPECT_FALSE(game.find<HelpAlert>());

    press(game, "SettingAlert/icon_rate.png");
    press(game, "RateAlert/btn_ratenow.png");
    EXPECT_FALSE(game.find<RateAlert>());
    EXPECT_TRUE(appInfo().getDidRate());
    // Rating moves the prompt by a single game, whereas putting it off moves it further.
    EXPECT_EQ(appInfo().getShowRatePlayTimes(), gamesBeforePrompt + 1);

    goBack();
    EXPECT_FALSE(game.find<SettingAlert>());
    EXPECT_TRUE(game.find<MapLayer>());
}

// The end of the video is posted by hand, twice in a row, as a platform might report it. The
// second report must find nothing left to pay.
TEST_F(ShopJourney, TheFirstVideoPaysCoinsOnceEvenIfItsEndIsReportedTwice) {
    openMapWith(0, 1);
    press(game, "MapLayerUI/btn_freegift.png");
    EXPECT_EQ(game.logged("event [FreeGift, {FreeGift=Availabel}]"), 1);
    for (int report = 0; report < 2; ++report)
        shared<NotificationCenter>().post(zentar::kNotificationVideoAdsCompleted);
    game.pass(1);
    // The text stops before the amount, which is drawn at random, so the event is counted whatever
    // the gift was.
    EXPECT_EQ(game.logged("event [FreeGift, {FreeGift=Coins_"), 1);

    crashAndStartAgain();
    EXPECT_GE(gameUser().getTotalCoins(), 5);
    EXPECT_LE(gameUser().getTotalCoins(), 15);
    // One gift used and one video counted for the mission: the repeated report changes these no
    // more than it does the coins.
    EXPECT_EQ(gameUser().getVideoAvailableCount(), kVideoGiftsPerDay - 1);
    EXPECT_EQ(gameUser().getActivityTargetCounts(ActivityTaskTypeWatchVideos), 1);
}

// Takes one dialog through its states without closing it: loading, ready, watched, waiting and,
// after the last gift, nothing left for the day.
TEST_F(ShopJourney, TheVideoGiftGoesThroughADayOfStates) {
    openMapWith(0, 5);
    game.java().setService("video", "unavailable");
    press(game, "MapLayerUI/btn_freegift.png");
    EXPECT_TRUE(game.findPicture("VideoAlert/btn_loading.png"));

    game.java().setService("video", "failure");
    // The posted notification is what turns the loading button into the one for watching; changing
    // the service alone would not be noticed.
    shared<NotificationCenter>().post(zentar::kNotificationVideoAdsDidCache);
    press(game, "VideoAlert/btn_watch_en.png");
    EXPECT_EQ(gameUser().getVideoAvailableCount(), kVideoGiftsPerDay)
        << "a video that is not seen to its end earns nothing";

    game.java().setService("video", "success");
    for (int gift = 1; gift <= kVideoGiftsPerDay; ++gift) {
        // A gift is either coins or lives, so the sum is what must grow.
        const int before = gameUser().getTotalCoins() + gameUser().getTotalLives();
        press(game, "VideoAlert/btn_watch_en.png");
        EXPECT_GT(gameUser().getTotalCoins() + gameUser().getTotalLives(), before);
        press(game, "VideoAlert/btn_great_en.png");
        // Between gifts the dialog counts down, but after the last one there is nothing to wait
        // for. The clock then jumps over the pause so that the next round finds the button ready.
        EXPECT_EQ(game.findPicture("VideoAlert/btn_wait.png") != nullptr, gift < kVideoGiftsPerDay);
        GameDriver::jumpClock(kSecondsBetweenVideoGifts);
        game.pass(0.1f);
    }
    EXPECT_TRUE(game.findPicture("VideoAlert/nogift_en.png"));

    game.java().setService("online.VideoAdEnable", "0");
    goBack();
    EXPECT_FALSE(game.findPicture("MapLayerUI/btn_freegift.png"));
}

TEST_F(ShopJourney, ASwitchedOffVideoGiftLeavesTheMissionsButtonWhereItWas) {
    openMapWith(0, 5);
    // Posting the notification makes the map lay out its buttons again. The height is taken in
    // world coordinates, where a lower button has the smaller value.
    const auto refreshAndFindMissions = [this] {
        shared<NotificationCenter>().post(zentar::kNotificationVideoAdsDidCache);
        game.pass(0.1f);
        const Node* missions = game.findPicture("MapLayerUI/activity_bg.png");
        return missions ? missions->convertToWorldSpace({}).y : 0;
    };
    const float belowTheGift = refreshAndFindMissions();
    // Using a gift brings up the countdown, which needs room and pushes the missions' button down.
    gameUser().takeVideoGift();
    const float belowTheCountdown = refreshAndFindMissions();
    ASSERT_TRUE(game.findPicture("MapLayerUI/bg_time.png"));
    EXPECT_LT(belowTheCountdown, belowTheGift);

    game.java().setService("online.VideoAdEnable", "0");
    // Even with the gift button gone the missions' button keeps its place, to the exact
    // coordinate, rather than moving up into the gap.
    EXPECT_EQ(refreshAndFindMissions(), belowTheCountdown);
    EXPECT_FALSE(game.findPicture("MapLayerUI/btn_freegift.png"));
}

TEST_F(ShopJourney, AVideoThatRunsOverMidnightIsTheFirstOfTheNewDay) {
    openMapWith(0, 5);
    // Uses up all but one of the day's gifts, so that the video started next is the last of the
    // old day.
    for (int gift = 1; gift < kVideoGiftsPerDay; ++gift) gameUser().takeVideoGift();
    GameDriver::jumpClock(kSecondsBetweenVideoGifts);
    press(game, "MapLayerUI/btn_freegift.png");

    // The delay keeps the video running while the clock jumps a whole day, so it begins on one day
    // and ends on the next.
    game.java().setService("delay", "2");
    press(game, "VideoAlert/btn_watch_en.png", 0.1f);
    GameDriver::jumpClock(zentar::kSecondsPerDay);
    game.pass(5);
    press(game, "VideoAlert/btn_great_en.png");
    // The new day refills the gifts before this one is taken. Counted for the old day, it would
    // have left 0.
    EXPECT_EQ(gameUser().getVideoAvailableCount(), kVideoGiftsPerDay - 1);
}

TEST_F(ShopJourney, AClockSetBackWhileAVideoStartsHoldsNothingBack) {
    openMapWith(0, 5);
    press(game, "MapLayerUI/btn_freegift.png");
    const auto* dialog = game.find<VideoAlert>();
    ASSERT_TRUE(dialog);

    game.java().setService("delay", "2");
    press(game, "VideoAlert/btn_watch_en.png", 0.1f);
    ASSERT_FALSE(dialog->getMenu()->isTouchEnabled()) << "deaf until the video shows";
    // Goes back an hour while the menu is deaf. A wait measured against the clock would now last
    // that hour longer, but the menu has to wake within 2.5 seconds of play.
    GameDriver::jumpClock(-zentar::kSecondsPerHour);
    EXPECT_TRUE(game.passUntil([dialog] { return dialog->getMenu()->isTouchEnabled(); }, 2.5f));

    const int before = gameUser().getTotalCoins() + gameUser().getTotalLives();
    game.pass(2.5f);
    press(game, "VideoAlert/btn_great_en.png");
    EXPECT_GT(gameUser().getTotalCoins() + gameUser().getTotalLives(), before);
}

TEST_F(ShopJourney, AFeaturedGameIsPaidForOnceWhenItIsInstalled) {
    openMapWith(0, 5);
    press(game, "MapLayerUI/gift.png");
    ASSERT_TRUE(game.find<FeatureAlert>());
    press(game, "FeatureAlert/FeatureAlertInstall.png");
    EXPECT_FALSE(game.find<FeatureAlert>());

    // Going to the background and returning is when the game looks whether the featured one has
    // been installed.
    const auto leaveAndReturn = [this] {
        game.sendToBackground();
        game.bringToForeground();
        game.pass(1);
    };
    // The player has been sent to the store but has not installed anything, so this return pays
    // nothing.
    leaveAndReturn();
    EXPECT_EQ(gameUser().getTotalCoins(), 0);

    game.java().setService("installed", "com.zentar.LanternDrift");
    leaveAndReturn();
    crashAndStartAgain();
    // Tells the restarted game again that the other one is installed, so that the next return has
    // every reason to pay a second time. A reward that was not remembered would make 100 coins
    // instead of 50.
    game.java().setService("installed", "com.zentar.LanternDrift");
    game.pass(2);
    leaveAndReturn();
    EXPECT_EQ(gameUser().getTotalCoins(), 50);
    for (const std::string step : {"Display", "Click", "Install"})
        EXPECT_EQ(game.logged("event [ZTAdKitFeatured, Lantern Drift_" + step + "]"), 1) << step;
}

/// The featured-game dialog's sentence that names the game.
const Label* featuredSentence(const GameDriver& game) {
    // Looks the opening up in the language now in use, so the same search serves both languages.
    // The result is null when no label starts with it.
    const std::string opening = zentar::ZTLocalizedString::getLocalizedString("FeatureAlertInstallAndOpen");
    for (const Label* label : game.findAll<Label>())
        if (label->getString().starts_with(opening)) return label;
    return nullptr;
}

TEST(FeaturedGame, ANameTooLongForTheDialogIsCutAndTheRewardStillShows) {
    // One name fills most of the largest reply there may be.
    const std::string english(900'000, 'W');
    std::string chinese;
    // The character takes three bytes in UTF-8, which makes 99,000 bytes, the size that the log is
    // expected to name.
    for (int i = 0; i < 33'000; ++i) chinese += "长";
    // Nor is any other text kept that is longer than a sound one.
    const std::string address = "https://example.org/" + std::string(3000, 'a');
    TestServer server;
    server.reply("/FeaturedGames/Featured-Android.txt",
                 format(R"({"FeaturedGames": [{"AppID": "com.example.Long", "Name": "%s", "NameZh": "%s", "Price": "1",
                                               "AppUrl": "%s"}]})",
                        english.c_str(), chinese.c_str(), address.c_str()));

    const struct {
        SystemLanguage language;
        Size size;
        std::string ending;
    } cases[] = {{SystemLanguage::English, {480, 800}, "to get 20 coins!"},
                 {SystemLanguage::SimplifiedChinese, {768, 1280}, "即可获得 20 金币!"}};
    for (const auto& [language, size, ending] : cases) {
        // A game for each language, so that the log lines counted below come from one launch. The
        // server's address is set in the preparation, before the map asks for the featured game.
        GameDriver game({.size = size, .language = language});
        openMapAt(game, kLevel, [&](GameUser&) { shared<zentar::ZTServers>().featuredGamesHost = server.host(); });
        press(game, "MapLayerUI/gift.png");
        ASSERT_TRUE(game.find<FeatureAlert>());
        game.draw();

        const Label* sentence = featuredSentence(game);
        ASSERT_NE(sentence, nullptr);
        const Label& label = *sentence;
        EXPECT_FALSE(label.isCut()) << label.getString();
        // The name is what gets shortened, with an ellipsis where it ends, so the reward behind it
        // stays readable. The brackets make a string of the last two parts first; two literals
        // cannot be added.
        EXPECT_THAT(label.getString(), testing::EndsWith("…" + (" " + ending)));
        // Counts bytes: a name of 100 Chinese characters takes 300 of them, which leaves 100 for
        // the words around it.
        EXPECT_LT(label.getString().size(), 400);
        EXPECT_EQ(game.logged("featured game: its Name of 900000 bytes is cut to 100 characters"), 1);
        EXPECT_EQ(game.logged("featured game: its NameZh of 99000 bytes is cut to 100 characters"), 1);
        EXPECT_EQ(game.logged("featured game: its AppUrl of 3020 bytes is dropped"), 1);
    }
}

// Hands the name directly to the dialog and so goes past the cut made when a reply is read. The
// dialog has to shorten it by itself.
TEST(FeaturedGame, ANameThatCameUncutStillOpensTheDialogAtOnceAndFits) {
    // As a cache kept by an earlier build may hold.
    GameDriver game({.size = {768, 1280}});
    openMapAt(game, kLevel, [](GameUser&) {});
    zentar::ZTAdUnit* unit = zentar::ZTAdUnit::create();
    unit->setAppID("com.example.Long");
    unit->setAppNameEn("Tide " + std::string(900'000, 'W'));
    unit->setPoints(20);
    // The reference keeps the dialog alive while it is filled, before the map holds it.
    RefPtr<FeatureAlert> alert = FeatureAlert::create();
    alert->reload(unit);
    alert->showInNode(game.find<MapLayer>());
    game.pass(1);

    const Label* sentence = featuredSentence(game);
    ASSERT_NE(sentence, nullptr);
    EXPECT_FALSE(sentence->isCut());
    // The 20 is the unit's points set above, and it must survive behind the shortened name.
    EXPECT_THAT(sentence->getString(), testing::EndsWith("… to get 20 coins!"));
    EXPECT_LT(sentence->getString().size(), 400);
}

}  // namespace
