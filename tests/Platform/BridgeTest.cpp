// The calls between the game and the Java layer, and what each service reports back.
#include <filesystem>

#include "BuildSettings.h"
#include "ZTKit/Date/ZTDateKitHelper.h"
#include "ZTKit/Platform/Social/ZTFacebookHelper.h"
#include "ZTKit/Platform/Social/ZTFacebookShareLevel.h"
#include "ZTKit/Platform/Social/ZTShareKitHelper.h"
#include "ZTKit/Platform/ZTAdController.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "ZTKit/Platform/ZTLocalNotification.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/services/FileSystem.h"
#include "engine/services/SystemLanguage.h"
#include "engine/time/Clock.h"
#include "tests/Platform/PlatformTest.h"

using namespace engine;
using namespace zentar;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Bridge = PlatformTest;
using Ads = ZTAdController;
using Umeng = ZTUmengHelper;

struct Call {
    // A plain function pointer, so the lambdas in the table can capture nothing.
    void (*make)();
    // The line the Java layer logs on receiving the call, with the arguments as they arrived
    // there.
    const char* heard;
};

// clang-format off
constexpr Call kCalls[] = {
    {ZTThirdPartyLib::initBannerAd, "java: initBannerAd"},
    {ZTThirdPartyLib::initInstersitialAd, "java: initInterstitalAd"},
    {ZTThirdPartyLib::initIAP, "java: initIAP"},
    {ZTThirdPartyLib::initZTShareKit, "share: initShareKit"},
    {ZTJniInitVideoAds, "java: initVideoAds"},
    {[] { Ads::initAdPlatform(ZTAdPlatform::YouMi); }, "java: initYouMiWall"},
    {[] { Ads::initAdPlatform(ZTAdPlatform::Waps); }, "java: initWapsAd"},
    {[] { Ads::initAdPlatform(ZTAdPlatform::LiMei); }, "java: initLiMei"},
    {[] { Ads::initAdPlatform(ZTAdPlatform::Tapjoy); }, "java: initTapjoy"},
    {Ads::prepareInterstitialAd, "java: prepareInterstitialAd"},
    {[] { Ads::showInterstitialAdAfterLoad(true); }, "java: showInterstitialAfterLoad [true]"},
    {[] { Ads::showBannerAd(); }, "java: showBannerAd"},
    {[] { Ads::showBannerAd(AdAnimationType::Bottom); }, "java: showBannerAdOnBottom"},
    {[] { Ads::showBannerAd(AdAnimationType::Bottom, 7); }, "java: showBannerAd [7.0]"},
    {[] { Ads::showBannerAd({3, 10}, {}); }, "java: showBannerAd [3.0, 120.0]"},
    {Ads::showInHouseAd, "java: showInHouseAd"},
    {ZTGameCommon::checkUpdate, "java: checkUpdate"},
    {ZTGameCommon::showMoreGamesPage, "java: showMoreGamesPage"},
    {ZTGameCommon::openRateUrl, "java: openRateUrl"},
    {ZTGameCommon::showRateAlert, "java: showAlertRate [RateMessage, Rate, RateLater]"},
    {ZTGameCommon::gameExit, "java: gameExit"},
    {[] { ZTJniSaveImageToAlbumFailed("no"); }, "java: didSaveImageToAlbum [no]"},
    {ZTLocalNotification::cancelAllNotifications, "java: cancelAllLocalNotifications"},
    {[] { const ZTDate now; ZTLocalNotification::scheduleNotification({now.getYear(), now.getMonth(), now.getDay() - 1,
          now.getHour(), now.getMinute(), 5}, {}, "x"); }, "java: scheduleLocalNotification [-86395.0, x]"},
    {[] { ZTJniUmengReportEvent("bought"); }, "analytics: event [bought]"},
    {[] { Umeng::setUserLevel(4); }, "analytics: setUserLevel [4]"},
    {[] { Umeng::startLevel("L"); }, "analytics: startLevel [L]"},
    {[] { Umeng::finishLevel({}, 3); }, "analytics: finishLevel [, 3]"},
    {[] { Umeng::failLevel("L"); }, "analytics: failLevel [L]"},
    {[] { Umeng::exitLevel("L"); }, "analytics: exitLevel [L]"},
    {[] { Umeng::pay(1, 2); }, "analytics: pay [1.0, 2.0]"},
    {[] { Umeng::pay(1, "i", 2, 3); }, "analytics: payItem [1.0, i, 2.0, 3]"},
    {[] { Umeng::buy("i", 1, 2); }, "analytics: buy [i, 1.0, 2]"},
    {[] { Umeng::use("i", 1, 2); }, "analytics: use [i, 1.0, 2]"},
    {[] { Umeng::bonus(1, 2); }, "analytics: bonus [1.0, 2]"},
    {[] { Umeng::bonus("i", 1, 2, 3); }, "analytics: bonusItem [i, 1.0, 2, 3]"},
    {[] { Umeng::beginLogPageView("p"); }, "analytics: beginLogPageView [p]"},
    {[] { Umeng::endLogPageView("p"); }, "analytics: endLogPageView [p]"},
    {[] { Umeng::event("e"); }, "analytics: event [e]"},
    {[] { Umeng::event("e", "l"); }, "analytics: event [e, l]"},
    {[] { Umeng::event("e", {}); }, "analytics: event [e, {}]"},
    {[] { Umeng::event("e", {{"b", "1"}, {"a", "2"}}); }, "analytics: event [e, {b=1, a=2}]"},
    {[] { Umeng::beginEvent("e"); }, "analytics: beginEvent [e]"},
    {[] { Umeng::endEvent("e"); }, "analytics: endEvent [e]"},
    {[] { Umeng::beginEvent("e", "l"); }, "analytics: beginEvent [e, l]"},
    {[] { Umeng::endEvent("e", "l"); }, "analytics: endEvent [e, l]"},
    {Umeng::updateOnlineConfig, "analytics: updateOnlineConfig"},
};
// clang-format on

/// Two pixels to the point, and a bar of 100 pixels below and above.
void letterbox() {
    // The width allows a scale of 960 / 480 = 2 and the height 2.25, so 2 is used. The design then
    // takes 1600 of the 1800 pixels, which leaves 100 at either end.
    shared<View>().setFrameSize({960, 1800});
    shared<View>().setDesignSize({480, 800});
}

TEST_F(Bridge, EveryCallReachesItsJavaMethod) {
    letterbox();
    for (const Call& call : kCalls) {
        // The log is not emptied between calls, and some lines contain the text of others, so only
        // the increase by one tells that this call was heard.
        const int before = logged(call.heard);
        call.make();
        // Two rows carry a calculation. A banner at y = 10 arrives as 10 * 2 + 100 = 120, because
        // of the scale and the lower bar. The notification lies a day back and 5 seconds into the
        // minute, -86400 + 5 = -86395, which needs a clock standing at a full minute.
        EXPECT_EQ(logged(call.heard), before + 1) << call.heard;
    }
    // One of the calls in the table is gameExit, which ends the director too.
    EXPECT_TRUE(shared<Director>().hasEnded());
    // Billing was already started from the table, so a second request must not reach Java.
    ZTThirdPartyLib::initIAP();
    EXPECT_EQ(logged("java: initIAP"), 1);
}

TEST_F(Bridge, WithoutJavaEveryCallGivesItsDefault) {
    m_java.reset();
    // The same table again, now only to show that each call returns without Java instead of
    // failing.
    for (const Call& call : kCalls) call.make();
    EXPECT_EQ(logged("java:") + logged("analytics:"), 0);
    EXPECT_EQ(ZTGameCommon::getChannel(), 21);
    EXPECT_EQ(ZTGameCommon::getAppName() + ZTGameCommon::getAppVersion() + ZTGameCommon::getPackageName(), "");
    // The values are joined, so a failure does not say which of them was true; each has to be
    // false for the line to pass.
    EXPECT_FALSE(Ads::showInterstitialAd() || Ads::isDisplayingBannerAd() || Ads::isVideoAdAvailable() ||
                 Ads::showVideoAd() || Ads::videoAdBackPressed() || ZTJniIsInstalledApp("a") ||
                 ZTGameCommon::isTraditionalChineseLanguage());
    EXPECT_FALSE(Umeng::getConfigParams("a") || ZTJniGetImageAlbumFolderPath() || ZTJniGetZTAdKitFolderPath() ||
                 ZTJniShareKitGetShareImageFilePath() || ZTFacebookShareLevelImageFilePath());
}

TEST_F(Bridge, AnyTextCrossesUnharmed) {
    // A zero byte and characters beyond U+FFFF are written differently in JNI's modified UTF-8
    // than in standard UTF-8, so they show whether the text is converted. The length 3 is given
    // because a literal would otherwise end at its zero.
    for (const std::string& text : {std::string("潮汐 é 🌊"), std::string("a\0b", 3), std::string()}) {
        // With the brackets, the empty text is still told apart from a parameter that has no
        // value.
        m_java->setService("online.Text", "[" + text + "]");
        EXPECT_EQ(Umeng::getConfigParams("Text"), "[" + text + "]");
    }
    // Java holds this character as two UTF-16 units, which have to be joined into one on the way
    // back.
    EXPECT_EQ(jni::JavaClass("java/lang/Character").callText("toString", {0x1F30A}), "🌊");
    // With Java running, an unknown parameter is an empty text; without Java, as tested above,
    // there is no value at all.
    EXPECT_EQ(Umeng::getConfigParams("Unknown"), "");
}

TEST_F(Bridge, AMissingMethodOrAnExceptionIsLoggedAndLeavesJavaUsable) {
    const jni::JavaClass integer("java/lang/Integer");
    EXPECT_FALSE(jni::JavaClass("no/Such").call("method"));
    EXPECT_FALSE(integer.callInt("parseInt", {1.5}));
    // Here the method exists and throws. JNI forbids most calls while an exception is pending, so
    // it has to be cleared, or the good call that follows could not work.
    EXPECT_FALSE(integer.callInt("parseInt", {"many"}));
    EXPECT_EQ(logged("NumberFormatException"), 1);
    EXPECT_EQ(integer.callInt("parseInt", {"12"}), 12);
    // The unknown class, the unsuitable argument type and the exception make three.
    m_expectedJavaFailures = 3;
}

TEST_F(Bridge, LocalReferencesAreFreed) {
    const std::string megabyte(1 << 20, 'x');  // A few dozen fill the JVM's heap.
    // JNI frees local references by itself only when native code returns to Java, which does not
    // happen inside this loop. Each call has to drop its own, or 48 texts of a megabyte would stay
    // alive together.
    for (int i = 0; i < 48; ++i) ASSERT_TRUE(kJavaHelper.callBool("isInstalledApp", {megabyte}).has_value());
}

TEST_F(Bridge, JavaAndTheGameAnswerEachOthersQuestions) {
    // Set before Java starts; the layer reports this language as 3 further down.
    setSystemLanguage(SystemLanguage::TraditionalChinese);
    // The spaces around the equals sign and the comma belong to the test: the ids must come out as
    // "a.b" and "c.d". Only a whole id counts as installed, so "c" does not.
    startJava(writeAsset("my.properties", "online.ZTInterstitialAdPriority = 6\ninstalled = a.b , c.d"));
    EXPECT_EQ(ZTGameCommon::getAppName(), "Lumentide");
    EXPECT_EQ(ZTGameCommon::getAppUrl(), std::string(kStoreWebAddress) + "/store/apps/details?id=" + kStoreAppID);
    EXPECT_EQ(ZTGameCommon::getChannel(), 0);
    EXPECT_TRUE(ZTJniIsInstalledApp("c.d"));
    EXPECT_FALSE(ZTJniIsInstalledApp("c"));
    EXPECT_EQ(kJavaHelper.callInt("getCurrentLanguage"), 3);

    Ads::updateInterstitialAdPriority();
    // The first update took 6 from the file. A later value is not taken over, so the priority is
    // fixed for the rest of the run.
    m_java->setService("online.ZTInterstitialAdPriority", "7");
    Ads::updateInterstitialAdPriority();
    EXPECT_EQ(kJavaHelper.callInt("getInterstitialPriority"), 6);

    const std::map<std::string, std::string> settings{{"getDefaultAdmobBannerID", kDefaultAdmobBannerID},
                                                      {"getDefaultAdmobInterstitialID", kDefaultAdmobInterstitialID},
                                                      {"getChartboostAppID", kChartboostAppID},
                                                      {"getChartboostAppSecret", kChartboostAppSecret},
                                                      {"getVungleAppID", kVungleAppID},
                                                      {"getAdColonyAppID", kAdColonyAppID},
                                                      {"getAdColonyZoneID", kAdColonyZoneID},
                                                      {"getGooglePlayIABBase64Key", kGooglePlayIABBase64Key},
                                                      {"getGooglePlayIABPaySecretKey", kGooglePlayIABPaySecretKey},
                                                      {"getYouMiAppID", kYouMiAppID},
                                                      {"getYouMiAppSecret", kYouMiAppSecret},
                                                      {"getTapjoyAppID", kTapjoyAppID},
                                                      {"getTapjoyAppSecret", kTapjoyAppSecret},
                                                      {"getLiMeiWallUnitID", kLiMeiWallUnitID},
                                                      {"getWapsAppID", kWapsAppID}};
    // Each Java method has to return the setting the game was built with; a mix-up of two of them
    // shows under the method's name.
    for (const auto& [method, value] : settings) EXPECT_EQ(kJavaHelper.callText(method.c_str()), value) << method;
    EXPECT_EQ(kJavaShareKit.callText("getWechatAppID"), kWechatAppID);
    EXPECT_EQ(kJavaFacebook.callText("getAppLink"), kFacebookAppLink);
    for (const char* method : {"isChartboostEnable", "isVungleEnable", "isAdColonyEnable"})
        EXPECT_EQ(kJavaHelper.callBool(method), true);

    std::string names;
    // The names are joined into one line, so a single comparison shows them all, with "?" for one
    // that gives no text.
    for (const char* method :
         {"getLevelEventName", "getLevelStarEventKey", "getLevelExitID", "getLevelExitKey", "getLevelFailedKey",
          "getPayEventName", "getPayCoinsEventKey", "getPayItemsEventKey", "getPropEventName", "getPropBuyEventKey",
          "getPropUseEventKey", "getBonusEventName", "getBonusCoinsEventKey", "getBonusItemsEventKey"})
        names += kJavaUmeng.callText(method).value_or("?") + " ";
    EXPECT_EQ(names,
              "Levels LevelStars Level_Exit LevelExit LevelFailed Pay PayCoins PayItems Prop BuyProp UseProp "
              "Bonus BonusCoins BonusItems ");
}

TEST_F(Bridge, OnlyWebAndMailAddressesReachTheDesktop) {
    // An address with the file scheme is dropped, so the list of opened addresses below starts
    // with the second call.
    ZTJniOpenUrl("file:///etc/passwd");
    ZTJniOpenUrl("https://example.org/a");
    ZTGameCommon::showGameSupport();
    EXPECT_THAT(m_opened, ElementsAre("https://example.org/a",
                                      std::string("mailto:") + kSupportAddress + "?subject=Lumentide%20V" +
                                          ZTGameCommon::getAppVersion() + "%20Support&body=SupportMessage"));
}

TEST_F(Bridge, ABannerCoversWhatLiesWithinTheDesign) {
    letterbox();
    const NotificationLog heard{kNotificationWillShowBannerAd, kNotificationWillDismissBannerAd};
    m_java->setService("banner", "success");
    // The banner is 160 pixels high and stands at the bottom of the frame. The lower bar hides 100
    // of them, and the other 60 are 30 points of the design.
    m_java->setService("banner.height", "160");
    Ads::showBannerAd(AdAnimationType::Bottom);
    settle();
    EXPECT_EQ(Ads::getBannerAdHeight(), 30);
    // The design spans the pixels from 100 to 1700. A banner of 100 pixels at -200 lies wholly
    // outside; at 1640 it has 60 pixels inside, or 30 points; at 500 it is inside altogether, with
    // 50 points.
    for (const auto& [y, visible] : std::map<float, float>{{-200, 0}, {1640, 30}, {500, 50}}) {
        Ads::setBannerAdHeightInternal(y, 100);
        EXPECT_EQ(Ads::getBannerAdHeight(), visible) << y;
    }

    // Once ads are removed, a banner can still be dismissed but not shown again, so no second
    // notification of showing follows.
    m_adsRemoved = true;
    Ads::dismissBannerAd();
    Ads::showBannerAd(AdAnimationType::Bottom);
    settle();
    EXPECT_EQ(Ads::getBannerAdHeight(), 0);
    EXPECT_THAT(heard.names(), ElementsAre(kNotificationWillShowBannerAd, kNotificationWillDismissBannerAd));
}

TEST_F(Bridge, RemovingAdsStopsInterstitialsButNotVideos) {
    // No interstitial service is set up yet, so there is nothing to show.
    EXPECT_FALSE(Ads::showInterstitialAd());
    m_java->setService("interstitial", "success");
    EXPECT_TRUE(Ads::showInterstitialAd());
    m_adsRemoved = true;
    EXPECT_FALSE(Ads::showInterstitialAd());
    EXPECT_TRUE(Ads::showVideoAd());
}

TEST_F(Bridge, AVideoCompletesOnlyWhenWatched) {
    // Lets the notifications of the start pass first, so that the list below begins with the video
    // itself.
    settle();
    const NotificationLog heard{kNotificationVideoAdsDidCache, kNotificationVideoAdsDidShow,
                                kNotificationVideoAdsCompleted, kNotificationVideoAdsDidDismiss};
    EXPECT_TRUE(Ads::showVideoAd());
    // The back button is taken by the running video and does not cut it short: the completion
    // still comes.
    EXPECT_TRUE(Ads::videoAdBackPressed());
    // The results arrive only while the game runs on, not from within the call that asked for
    // them.
    EXPECT_THAT(heard.names(), IsEmpty());
    settle();
    EXPECT_THAT(heard.names(), ElementsAre(kNotificationVideoAdsDidShow, kNotificationVideoAdsCompleted,
                                           kNotificationVideoAdsDidDismiss, kNotificationVideoAdsDidCache));

    // This second video is left by a button before its end. The single completion in the log is
    // that of the first one.
    m_buttonToPress = 1;
    EXPECT_TRUE(Ads::showVideoAd());
    settle();
    EXPECT_EQ(logged("event [VideoCompleted, {Completed=Chartboost}]"), 1);
    // The number 4 stands for no known provider here, so the event goes out without a name instead
    // of a wrong one.
    kJavaHelper.call("videoAdsCompleted", {4});
    EXPECT_EQ(logged("event [VideoCompleted, {}]"), 1);

    m_java->setService("video", "unavailable");
    EXPECT_FALSE(Ads::isVideoAdAvailable() || Ads::showVideoAd());
}

TEST_F(Bridge, WallsPayAndTheGuardedOnesOpenOneAtATime) {
    m_java->setService("wall", "success");
    for (int round = 1; round <= 2; ++round) {
        // Each ad is asked for twice before any has finished. Ten requests of 10 points would pay
        // 100, but a round pays 70, so three of the second requests are turned away. The second
        // round pays as much, which shows that the guards open again.
        for (int twice = 0; twice < 2; ++twice) {
            for (const auto wall : {ZTAdPlatform::YouMi, ZTAdPlatform::Waps, ZTAdPlatform::LiMei, ZTAdPlatform::Tapjoy})
                Ads::showWallAd(wall);
            Ads::showTapjoyVideoAd();
        }
        settle();
        EXPECT_EQ(m_coins, round * 70);
    }
    EXPECT_EQ(m_boxes.at(0).message, "EarnPointMessage 10 ZTPointWallSuffix");
    // A negative amount must not take coins away, so the total stays at 2 * 70.
    kJavaHelper.call("didGetTapjoyPoints", {-5});
    EXPECT_EQ(m_coins, 140);
}

TEST_F(Bridge, OneLevelIsSharedAtATimeAndItsResultCarriesIt) {
    const NotificationLog heard{kZTNotificationFacebookDidShareLevelSuccess,
                                kZTNotificationFacebookDidShareLevelFailed};
    ZTFacebookHelper::shareLevel(ZTFacebookShareLevel::create(3, 900, Image(4, 4)));
    // Level 3 is still being shared, so this request is dropped and reports nothing; the list at
    // the end has two results for three requests.
    ZTFacebookHelper::shareLevel(ZTFacebookShareLevel::create(4, 0, {}));
    settle();
    EXPECT_EQ(heard.lastObject<ZTFacebookShareLevel>()->getLevel(), 3);
    const std::string picture = ZTFacebookShareLevelImageFilePath().value();
    EXPECT_EQ(logged("shareLevel [3, 900, " + picture + "]"), 1);
    // The picture is still on disk after a successful share and can be read back.
    EXPECT_EQ(Image::decode(shared<FileSystem>().readFile(picture).value())->width, 4);

    m_java->setService("share", "failure");
    ZTFacebookHelper::shareLevel(ZTFacebookShareLevel::create(5, 0, Image(4, 4)));
    settle();
    // Only the failed share deletes its picture.
    EXPECT_EQ(logged("deleteFile"), 1);
    EXPECT_THAT(heard.names(),
                ElementsAre(kZTNotificationFacebookDidShareLevelSuccess, kZTNotificationFacebookDidShareLevelFailed));
}

TEST_F(Bridge, InvitationsAndTheShareSheetReportEitherOutcome) {
    const NotificationLog heard{kZTNotificationFacebookDidInviteFriendsSuccess,
                                kZTNotificationFacebookDidInviteFriendsFailed};
    const Image picture(2, 2);
    for (const char* outcome : {"success", "unavailable"}) {
        m_java->setService("invite", outcome);
        m_java->setService("share", outcome);
        ZTFacebookHelper::inviteFriends();
        ZTGameCommon::shareGame("title", "text", &picture, "url");
        // The sheet opened by shareGame() has not been answered yet, so this text must never reach
        // the log.
        ZTShareKitHelper::shareContent(2, "while busy", "", nullptr, "");
        settle();
    }
    EXPECT_THAT(heard.names(), ElementsAre(kZTNotificationFacebookDidInviteFriendsSuccess,
                                           kZTNotificationFacebookDidInviteFriendsFailed));
    // One round succeeds and one fails, so each outcome is logged exactly once, for the invitation
    // and for the sheet.
    for (const char* line :
         {"{InviteFriends=InviteSuccess}", "{InviteFriends=InviteFailed}", "didShare: 0", "didShareFailed: 0"})
        EXPECT_EQ(logged(line), 1) << line;
    EXPECT_EQ(logged("while busy"), 0);
}

TEST_F(Bridge, TheAlbumSavesOnePictureAtATime) {
    const Image picture(2, 2);
    // Without a picture nothing happens: neither the file count nor the count of waiting screens
    // below includes this call.
    ZTGameCommon::saveImageToAlbumAsync(nullptr, true);
    for (int round = 0; round < 2; ++round) {
        ZTGameCommon::saveImageToAlbumAsync(&picture, true);
        // The first picture is still being saved, so this request is dropped. After settle() the
        // way is free again, which gives one file per round and a waiting screen that is closed as
        // often as it is opened.
        ZTGameCommon::saveImageToAlbumAsync(&picture, true);
        settle();
    }
    const std::string album = ZTJniGetImageAlbumFolderPath().value();
    // Two entries also mean that the second picture got a name of its own and did not overwrite
    // the first.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(album), {}), 2);
    EXPECT_EQ(logged("showWaitingScreen [Saving...]"), 2);
    EXPECT_EQ(logged("dismissWaitingScreen"), 2);
    EXPECT_EQ(m_boxes.at(0).message, "ImageSavedMessage(" + album + ").");
}

TEST_F(Bridge, ADelayHoldsResultsBackForSecondsOfPlayWhateverIsDoneToTheClock) {
    m_java->setService("delay", "2");
    for (const double clockChange : {0.0, -3600.0, 86400.0}) {
        m_boxes.clear();
        ZTGameCommon::showAlert({}, "Hello", {});
        // The clock is moved after the request, by nothing, an hour back and a day ahead. A delay
        // measured by the clock would end at once or an hour late; measured in play, it ends after
        // the 2 seconds passed below.
        shared<Clock>().advance(clockChange);
        settle();
        EXPECT_THAT(m_boxes, IsEmpty()) << clockChange;
        pass(2);
        settle();
        ASSERT_EQ(m_boxes.size(), 1) << clockChange;
        EXPECT_EQ(m_boxes[0].message, "Hello");
    }
}

TEST_F(Bridge, TheLoopbackServerTellsTheGamesTime) {
    const NotificationLog heard{kNotificationZTDateKitDidLoadServerTime, kNotificationZTDateKitLoadServerTimeFailed};
    m_java->setService("time.offset", "60");
    for (const char* working : {"time.first", "time.second", "neither"}) {
        m_java->setService("time.first", "failure");
        m_java->setService("time.second", "unavailable");
        // Both time sources are switched off first and then one is switched on again. The name
        // "neither" belongs to no source, so in the last round both fail.
        m_java->setService(working, "success");
        // Taken before the request, as the answer is compared with this moment: the server's clock
        // is set 60 seconds ahead.
        const ZTDate asked;
        ZTDateKitHelper::sharedDateKitHelper().requestServerTime(10);
        settle();
        // The last round brings a failure, which carries no date, so there is nothing to compare
        // then.
        if (const auto* time = heard.lastObject<ZTBoxedDate>()) {
            EXPECT_NEAR(time->value().timeIntervalSinceDate(asked), 60, 0.001);
        }
    }
    EXPECT_THAT(heard.names(),
                ElementsAre(kNotificationZTDateKitDidLoadServerTime, kNotificationZTDateKitDidLoadServerTime,
                            kNotificationZTDateKitLoadServerTimeFailed));
}

}  // namespace
