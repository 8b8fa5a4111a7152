// The featured-games kit: which games it shows, its download, its rewards and its icons.
#include <filesystem>

#include "BuildSettings.h"
#include "ZTKit/Data/ZTKeyedArchiver.h"
#include "ZTKit/Date/ZTDate.h"
#include "ZTKit/Platform/ZTServers.h"
#include "ZTKit/Platform/ZTThirdPartyLib.h"
#include "ZTKit/ZTAdKit/ZTAdAlertBase.h"
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"
#include "engine/graphics/Image.h"
#include "engine/scene/MenuItem.h"
#include "engine/services/FileSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/time/Clock.h"
#include "tests/Platform/PlatformTest.h"
#include "tests/support/TestServer.h"

using namespace engine;
using namespace zentar;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kList = "/FeaturedGames/Featured-Android.txt";

class PlainAlert : public ZTAdAlertBase {
public:
    // Both buttons are placed from the centre of the dialog, which press() turns into a point on
    // the screen.
    static constexpr Point kInstall{100, 0};
    static constexpr Point kClose{-100, 0};

    using ZTAdAlertBase::getUnit;

    /// 0 while there is no icon.
    float iconWidth() const {
        // The background is a sprite itself, so only its children are searched; the icon is the
        // one sprite among them.
        for (Node* child : getBackground()->getChildren())
            if (dynamic_cast<Sprite*>(child)) return child->boundingBox().size.width;
        return 0;
    }

private:
    static MenuItem* buttonAt(Point position) {
        auto* button = make<MenuItem>();
        // The item has no picture to take a size from, and without a size a tap could not hit it.
        button->setContentSize({50, 50});
        button->setPosition(position);
        return button;
    }

    Sprite* getBGSprite() override { return Sprite::create(); }
    // The icon is fitted to this size, so a picture 8 pixels wide measures 64 in iconWidth().
    Size getIconSize() override { return {64, 64}; }
    Point getIconPosition() override { return {}; }
    MenuItem* getCloseMenuItem() override { return buttonAt(kClose); }
    MenuItem* getInstallMenuItem() override { return buttonAt(kInstall); }
    Node* getDescriptionNode() override { return Node::create(); }
};

class AdKit : public PlatformTest {
protected:
    AdKit() { m_java->setService("online.ZTAdKitFeatureAlertDisplay", "1"); }

    static ZTAdKitHelper& kit() { return ZTAdKitHelper::sharedAdKitHelper(); }
    static void skip(double seconds) { shared<Clock>().advance(seconds); }
    static void press(Point button) { tap(winSize().centre() + button); }

    void start() {
        // The host has to be set before the kit starts, because starting it is what asks for the
        // list.
        shared<ZTServers>().featuredGamesHost = m_server.host();
        ZTThirdPartyLib::initZTAdKit();
        settle();
    }
    void feature(const std::string& games) {
        m_server.reply(kList, R"({"FeaturedGames": [)" + games + "]}");
        start();
    }

    /// The id of the game shown; empty when none is.
    std::string showNext(bool rewardOnly = false) {
        if (m_alert) m_alert->removeFromParent();
        m_alert = makeInitialised<PlainAlert>();
        return kit().showFeatureAlert(m_alert, scene(), rewardOnly) ? m_alert->getUnit()->getAppID() : "";
    }
    void installNext() {
        showNext();
        // The buttons do not answer while the dialog is still opening, so the press comes only
        // after that.
        pass(0.6f);
        press(PlainAlert::kInstall);
        pass(0.4f);
    }

    std::string pngOf(int side) const {
        const std::string file = writeAsset("icon.png", "");
        Image(side, side, {255, 0, 0, 255}).save(file);
        return shared<FileSystem>().readFile(file).value();
    }

    TestServer m_server;
    // Keeps the last alert readable after it has left the scene. It is released before a restart,
    // so that it does not outlive the engine it was made in.
    RefPtr<PlainAlert> m_alert;
};

// Left out are the installed game, the entries without an id, the one for Chinese only, the ids
// with characters unfit for a name or path, and this game itself. New ones come first, and within
// each group those with AppType 1. IsNew counts as text only: "old" has the number 1 and still
// comes last.
TEST_F(AdKit, KeepsTheGamesThatSuitAndShowsTheNewAndAlikeFirst) {
    m_java->setService("installed", "had");
    feature(format(R"({"AppID": "old", "IsNew": 1, "Price": "12.5"}, {"AppID": "old.alike", "AppType": "1"}, 7, {},
                      {"AppID": "new", "IsNew": "1"}, {"AppID": "new.alike", "IsNew": "1", "AppType": "1"},
                      {"AppID": "had"}, {"AppID": "zh", "IsOnlyChinese": "1"}, {"AppID": "../up"}, {"AppID": ".."},
                      {"AppID": "a&b"}, {"AppID": "%s"})",
                   kStoreAppID));
    for (const char* id : {"new.alike", "new", "old.alike", "old", "new.alike"}) EXPECT_EQ(showNext(), id);
    EXPECT_EQ(showNext(true), "old");
    // A price of 2 pays 40 in the install test below. At that rate 12.5 would give 250, so the
    // reward is held at 200.
    EXPECT_EQ(m_alert->getUnit()->getPoints(), 200);
}

TEST_F(AdKit, AFailedDownloadIsTriedAgainAndAGoodOneLastsADay) {
    shared<HttpClient>().setConnectTimeout(0.25);
    shared<HttpClient>().setReadTimeout(0.25);
    start();  // Times out.
    for (const char* garbage : {"<html>", R"({"FeaturedGames": 1})"}) {
        m_server.reply(kList, garbage);
        EXPECT_EQ(showNext(), "");
        settle();
    }
    shared<HttpClient>().setReadTimeout(30);
    feature(R"({"AppID": "a"})");
    // The first good list is still fresh, so this one is not taken and "a" stays. After a day the
    // kit asks again, but a failed answer leaves the old list in use.
    feature(R"({"AppID": "b"})");
    EXPECT_EQ(showNext(), "a");

    skip(kSecondsPerDay);
    m_server.reply(kList, "", 500);
    start();
    EXPECT_EQ(showNext(), "a");
    feature(R"({"AppID": "b"})");
    EXPECT_EQ(showNext(), "b");
}

TEST_F(AdKit, OnlineParametersSetThePaceAndTheReward) {
    m_java->setService("online.ZTAdKitFeatureAlertDisplay", "2");
    m_java->setService("online.ZTAdKitShouldReward", "0");
    feature(R"({"AppID": "a", "Price": "1"}, {"AppID": "b", "Price": "1"})");
    // The list is already loaded when "a" becomes installed, so the kit has to check once more at
    // the time of showing.
    m_java->setService("installed", "a");
    EXPECT_EQ(showNext(true), "");
    EXPECT_EQ(showNext(), "b");
    EXPECT_EQ(m_alert->getUnit()->getPoints(), 0);
    // With the display parameter at 2, an alert comes at most once an hour: 3598 seconds after the
    // last one is too early, 2 more make it due.
    skip(kSecondsPerHour - 2);
    EXPECT_EQ(showNext(), "");
    skip(2);
    EXPECT_EQ(showNext(), "b");
}

TEST_F(AdKit, AnInstallIsPaidOnceAcrossRestarts) {
    feature(R"({"AppID": "a", "Name": "Alpha", "Price": "2", "AppUrl": "https://example.org/a"})");
    installNext();
    installNext();
    EXPECT_THAT(m_opened, ElementsAre("https://example.org/a", "https://example.org/a"));
    ZTAdKitHelper::checkReward();
    EXPECT_EQ(m_coins, 0);
    // The pending install has to be on disk, or the next start would not know what to pay for.
    ZTAdKitHelper::saveAdKitData();

    // The first run finds the game installed and pays 2 * 20 = 40 coins. The second finds it
    // installed as well and must add nothing.
    for (int run = 0; run < 2; ++run) {
        m_alert.reset();
        restartWithJava();
        setCurrent(this);
        m_java->setService("installed", "a");
        start();
        EXPECT_EQ(m_coins, 40);
    }
    EXPECT_EQ(logged("event [ZTAdKitFeatured, Alpha_Install]"), 1);
    EXPECT_FALSE(kit().hasRewardFeatureAds());
    EXPECT_EQ(m_server.requestsFor(kList), 1);
}

TEST_F(AdKit, AWildIndexInTheCacheStartsFromTheTop) {
    for (const int index : {-3, 99}) {
        const std::string file = shared<FileSystem>().getWritablePath() + "ztadkitdata.bin";
        ZTCoder cache;
        Array* units = Array::create();
        for (const char* id : {"x", "y"}) {
            ZTAdUnit* unit = ZTAdUnit::create();
            unit->setAppID(id);
            units->add(unit);
        }
        cache.encodeArrayForKey(units, "featureUnitList");
        // Two units allow the indexes 0 and 1 only. Both -3 and 99 would reach outside the list if
        // they were taken from the file unchecked.
        cache.encodeIntForKey(index, "featureGameIndex");
        ASSERT_TRUE(ZTKeyedArchiver::archiveDictionarytoFile(cache.getEncodeDic(), kAdKitKey, file));
        m_alert.reset();
        restartWithJava();
        EXPECT_EQ(showNext(), "x");
    }
}

TEST_F(AdKit, ButtonsWaitForTheDialogAndAnAddressThatIsNotWebOpensTheStore) {
    m_java->setService("page.store", "https://example.org/?id=");
    feature(R"({"AppID": "a", "AppUrl": "file:///bin/sh"})");
    for (int animation = 1; animation <= 7; ++animation) {
        m_alert = makeInitialised<PlainAlert>();
        m_alert->setDisplayAnimation(static_cast<ZTAdAlertAnimation>(animation));
        ASSERT_TRUE(kit().showFeatureAlert(m_alert, scene()));
        // At 0.45 seconds each of the seven animations is still running, so the install press must
        // open nothing and leave the dialog up. After 0.6 seconds more, the close button has to
        // work.
        pass(0.45f);
        press(PlainAlert::kInstall);
        pass(0.6f);
        ASSERT_TRUE(m_alert->isRunning());
        press(PlainAlert::kClose);
        pass(0.5f);
        EXPECT_FALSE(m_alert->isRunning()) << animation;
    }
    EXPECT_THAT(m_opened, IsEmpty());
    installNext();
    EXPECT_THAT(m_opened, ElementsAre("https://example.org/?id=a"));
}

TEST_F(AdKit, AnIconIsFetchedOnceAndOnlyIfItIsSound) {
    m_server.reply("/good", pngOf(8));
    m_server.reply("/huge", pngOf(1025));
    feature(format(
        R"({"AppID": "good", "IconUrl": "%s"}, {"AppID": "huge", "IconUrl": "%s"}, {"AppID": "file", "IconUrl": "file://%s"})",
        m_server.url("/good").c_str(), m_server.url("/huge").c_str(), writeAsset("local.png", pngOf(8)).c_str()));
    // The icon of "good" shows. The one 1025 pixels wide is refused, and so is the local file, a
    // proper picture whose address is not a web one. The last round is "good" again, without a
    // second request.
    for (const float width : {64, 0, 0, 64}) {
        const std::string id = showNext();
        settle();
        EXPECT_FLOAT_EQ(m_alert->iconWidth(), width) << id;
    }
    EXPECT_EQ(m_server.requestsFor("/good"), 1);
}

TEST_F(AdKit, ALateIconIsDroppedAndWithoutAFolderNoneIsWritten) {
    m_java.reset();
    m_server.reply("/icon", pngOf(8));
    feature(format(R"({"AppID": "a", "IconUrl": "%s"})", m_server.url("/icon").c_str()));
    showNext();
    // The alert changes to another game while the icon is on its way, so the picture must not
    // appear when it arrives. The request still has to be freed.
    m_alert->reload(ZTAdUnit::create());
    settle();
    EXPECT_EQ(m_alert->iconWidth(), 0);
    EXPECT_EQ(logged("~ZTAdKitRequest"), 1);

    showNext();
    settle();
    EXPECT_FLOAT_EQ(m_alert->iconWidth(), 64);
    EXPECT_EQ(m_alert->getUnit()->getIconFile(), "");
    // The first alert went when the second replaced it; the second is still held by m_alert.
    EXPECT_EQ(logged("~ZTAdAlertBase"), 1);
}

TEST_F(AdKit, TheLoopbackServerFeaturesGamesWithIcons) {
    // start() is not used here, as it would point the kit at m_server instead of the host it has
    // by default.
    ZTThirdPartyLib::initZTAdKit();
    settle();
    for (int game = 0; game < 3; ++game) {
        ASSERT_NE(showNext(), "");
        settle();
        EXPECT_TRUE(std::filesystem::exists(m_alert->getUnit()->getIconFile()));
    }
}

}  // namespace
