// Purchases through the Java layer: what they grant, their failures, prices and discounts, and the rate alert.
#include "IAP/IAPCallback.h"
#include "IAP/IAPDiscountHelper.h"
#include "IAP/IAPHelper.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Data/ZTJSON.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "engine/core/Values.h"
#include "engine/time/Clock.h"
#include "tests/Platform/PlatformTest.h"

using namespace engine;
using namespace zentar;
using testing::ElementsAre;

namespace {

// A small product table stands in for the game's own, and the cases buy from it by two routes. One
// goes through IAPHelper, which pays only once settle() has run; the other calls the exported Java
// call-back itself, which pays before it returns and lets a case choose the transaction. The
// user's totals, the notifications heard and the log then show the outcome. The table has to be
// read before a product is looked up, and the case that restarts reads it once more.
constexpr const char* kCoins = R"("Coins": {
    "Discount_0": [{"ProductID": "small", "UmengEventID": "BuySmall", "USDPrice": "1.99", "RewardNumber": "200"},
                   {"ProductID": "big", "USDPrice": "9.99", "RewardNumber": "1200", "RemoveAds": "1"}, {}],
    "Discount_2": [{"ProductID": "sale", "USDPrice": "1.99", "RewardNumber": "400"}]})";
// The leading comma joins this to kCoins within one pair of braces, so it cannot be used alone,
// while kCoins can.
constexpr const char* kLives = R"(, "lives": [{"ProductID": "lives", "USDPrice": "0.99", "RewardNumber": "3"}])";

void stockTheStore(const std::string& products) {
    Dictionary archive;
    archive.set("IAPProductCfg_android", ZTJSON().objectWithString(("{" + products + "}").c_str()));
    GameConfig::sharedInstance().readTables(archive);
}

class Purchase : public PlatformTest {
protected:
    // Coins start at 0, so the cases compare plain totals. Lives are not reset, and are compared
    // with a count taken just before.
    Purchase() {
        stockTheStore(std::string(kCoins) + kLives);
        gameUser().setTotalCoins(0);
    }

    static IAPHelper& store() { return IAPHelper::sharedIAPHelper(); }
    static void deliver(const char* storeId, const char* transaction) {
        kJavaHelper.call("didPurchaseProduct", {storeId, transaction});
    }
    void buy(IAPProduct* product) {
        store().purchaseProduct(product);
        settle();
    }
};

TEST_F(Purchase, TheTestStoreSellsCoinsAndLives) {
    const NotificationLog heard{kNotificationDidPurchaseProduct};
    store().setFrom("Map");
    // Nothing is paid until the case settles, so the total below is still 0. The settle inside the
    // next buy completes both purchases: 200 + 200 = 400.
    store().purchaseProduct(store().getCoinProduct(0));
    EXPECT_EQ(gameUser().getTotalCoins(), 0);
    buy(store().getCoinProduct(0));
    EXPECT_EQ(gameUser().getTotalCoins(), 400);
    EXPECT_EQ(heard.lastObject<IAPProduct>()->getProductId(), "small");
    EXPECT_THAT(m_boxes.front().message, testing::HasSubstr("Nothing is charged"));
    EXPECT_EQ(m_boxes.back().message, "PurchasedSuccessfully");
    EXPECT_EQ(logged("event [BuySmall]"), 2);
    EXPECT_EQ(logged("event [CoinsStore, {Map=Paid_200_$1.99}]"), 2);
    EXPECT_FALSE(appInfo().getDidRemoveAd());

    const int lives = gameUser().getTotalLives();
    buy(store().getLiveProduct(0));
    // Adds 1200 to the 400 already there, and its RemoveAds entry removes the ads, which the small
    // pack left in place.
    buy(store().getCoinProduct(1));
    EXPECT_EQ(gameUser().getTotalLives(), lives + 5);
    EXPECT_EQ(gameUser().getTotalCoins(), 1600);
    EXPECT_TRUE(appInfo().getDidRemoveAd() && gameUser().getRecharged());
}

TEST_F(Purchase, ATransactionPaysOnceEvenAcrossARestart) {
    deliver("small", "t1");
    deliver("small", "t1");
    restartWithJava();
    stockTheStore(kCoins);  // And without a lives pack.
    deliver("small", "t1");
    EXPECT_EQ(gameUser().getTotalCoins(), 200);
    EXPECT_EQ(logged("showAlert"), 1);

    // An empty transaction is not remembered, so both of these pay: 200 + 2 * 200 = 600. Each also
    // looks for the lives pack that the new stock lacks; the repeated t1 above stops before that,
    // hence 2 messages and not 3.
    deliver("small", "");
    deliver("small", "");
    EXPECT_EQ(gameUser().getTotalCoins(), 600);
    EXPECT_EQ(logged("assertion failed: getLiveProduct: there is no lives pack"), 2);
}

TEST_F(Purchase, AnUnknownProductGrantsAndRecordsNothing) {
    deliver("unknown", "t1");
    deliver("", "t1");
    EXPECT_FALSE(gameUser().getRecharged());
    // The same t1 pays here, which it could not if the unknown products above had left a record of
    // it.
    deliver("small", "t1");
    EXPECT_EQ(gameUser().getTotalCoins(), 200);

    EXPECT_EQ(kJavaHelper.callBool("isConsumableProduct", {"unknown"}), false);
    EXPECT_EQ(kJavaHelper.callBool("isConsumableProduct", {"small"}), true);
    EXPECT_EQ(kJavaHelper.callBool("isIAPUseSystemUI"), true);
}

TEST_F(Purchase, EachFailureCarriesItsCodeAndGrantsNothing) {
    struct Case {
        int product;
        const char* outcome;
        int button;
        int code;
    };
    const NotificationLog heard{kNotificationPurchaseProductFailed};
    // Code 1 comes from pressing button 1, code 2 from the empty third entry of Discount_0, and
    // codes 3 and 4 from the store's own outcome. Only the first element has to name Case; the
    // list takes its type from it.
    for (const Case& test :
         {Case{0, "success", 1, 1}, {2, "success", 0, 2}, {0, "unavailable", 0, 3}, {0, "failure", 0, 4}}) {
        m_java->setService("store", test.outcome);
        m_buttonToPress = test.button;
        buy(store().getCoinProduct(test.product));
        const auto* info = heard.lastObject<Dictionary>();
        EXPECT_EQ(info->get<Integer>(kIAPUserInfoKeyErrorCode)->value(), test.code);
        EXPECT_EQ(info->get(kIAPUserInfoKeyProduct), store().getCoinProduct(test.product));
        EXPECT_NE(info->getString(kIAPUserInfoKeyErrorMsg), "");
    }
    EXPECT_EQ(gameUser().getTotalCoins(), 0);
}

TEST_F(Purchase, PricesAreInDollarsUntilTheStoreGivesItsOwn) {
    const NotificationLog heard{kNotificationDidUpdateAllLocalizedPrice, kNotificationUpdateAllLocalizedPriceFailed};
    m_java->setService("price.small", "2,29 €");
    // The first round fails, so the $1.99 at the top of the second shows that a failure leaves
    // prices alone. The second request of a round comes while the first is pending and adds no
    // call: four requests, 2 in the log.
    for (const char* outcome : {"failure", "success"}) {
        EXPECT_EQ(store().getProduct("small")->getPrice(), "$1.99");
        m_java->setService("prices", outcome);
        store().requestAllLocalizedPrice();
        store().requestAllLocalizedPrice();
        settle();
    }
    EXPECT_EQ(logged("requestLocalizedPrice [small, big, sale, lives]"), 2);
    EXPECT_THAT(heard.names(),
                ElementsAre(kNotificationUpdateAllLocalizedPriceFailed, kNotificationDidUpdateAllLocalizedPrice));
    EXPECT_EQ(store().getCoinProduct(0)->getPrice(), "2,29 €");

    // Ids and prices pair up by position. The unknown id uses up "¥1", big gets "¥68", and lives,
    // with no third price, keeps $0.99.
    const std::vector<std::string> ids{"unknown", "big", "lives"};
    const std::vector<std::string> prices{"¥1", "¥68"};
    kJavaHelper.call("didUpdateAllLocalizedPrice", {ids, prices});
    EXPECT_EQ(store().getProduct("big")->getPrice() + store().getProduct("lives")->getPrice(), "¥68$0.99");
}

TEST_F(Purchase, ADiscountLastsHalfAnHourAndThenRestsForADay) {
    EXPECT_FALSE(IAPDiscountHelper::getEndDiscountDate());
    m_java->setService("online.ZTIAPDiscount", "2");
    // The waits add up to 0, 1799, 1800, 88199 and 88200 seconds. The sale ends at exactly 1800,
    // and returns 86400 after that end, not after its start.
    for (const auto& [wait, offered] :
         {std::pair{0, "sale"}, {1799, "sale"}, {1, "small"}, {86399, "small"}, {1, "sale"}}) {
        shared<Clock>().advance(wait);
        EXPECT_EQ(store().getCoinProduct(0)->getProductId(), offered) << wait;
    }
}

TEST_F(Purchase, TheRateAlertRecordsTheAnswer) {
    // A count other than 0 lets the reset show: button 1 puts the answer off, which clears the
    // count and leaves the rating open.
    appInfo().setPlayGameTimes(6);
    m_buttonToPress = 1;
    ZTGameCommon::showRateAlert();
    settle();
    EXPECT_EQ(std::tuple(appInfo().getDidRate(), appInfo().getPlayGameTimes(), appInfo().getShowRatePlayTimes()),
              std::tuple(false, 0, 10));

    m_buttonToPress = 0;
    ZTGameCommon::showRateAlert();
    settle();
    EXPECT_TRUE(appInfo().getDidRate());
}

}  // namespace
