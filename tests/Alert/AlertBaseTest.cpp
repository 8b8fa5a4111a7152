// How a dialog comes in, takes touches and the back key, and goes.
#include "GameLayer/Alert/AlertBase.h"

#include "ZTKit/Platform/ZTNotifications.h"
#include "ZTKit/Screen/ZTResolutionHelper.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestArt.h"

using namespace engine;
using namespace zentar;

namespace {

using enum AlertAnimationType;

/// 200 by 100, with one button over all of it.
class PlainAlert : public AlertBase {
public:
    // The picture is 200 by 100, and the button takes its size and middle from getContentSize(),
    // so a tap in the middle of a resting dialog is a press and one at {5, 5} misses.
    PlainAlert() {
        Node* picture = Node::create();
        picture->setContentSize({200, 100});
        initWithBackgroundNode(picture);
        createView();
        auto* button = getMenu()->addChild(make<MenuItem>([this] { ++presses; }));
        button->setContentSize(getContentSize());
        button->setPosition(getContentSize().centre());
    }

    using LayerBoard::loadTextureForKey;
    using LayerBoard::unloadTextureForKey;

    // From the window's middle to the picture's, in world coordinates: zero at rest, and {-480, 0}
    // when it lies one window of 480 to the left.
    Point offCentre() const { return getBackgroundNode()->worldBoundingBox().centre() - winSize().centre(); }

    int presses = 0;
    int layoutChanges = 0;

private:
    // Both hooks add to one count, so a test sees how many changes were heard but not which.
    void willChangeToAdUI() override { ++layoutChanges; }
    void willChangeToNormalUI() override { ++layoutChanges; }
};

// What lies beneath the dialogs. It claims any touch that reaches it, so its counts show what a
// dialog let through.
class Screen : public Layer {
public:
    Screen() {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    bool onTouchBegan(const Touch&) override { return ++touches > 0; }
    void onBackKey() override { ++backKeys; }

    int touches = 0;
    int backKeys = 0;
};

class Dialogs : public EngineTest {
protected:
    // The opener is named before the dialog shows. The caller's reference keeps the dialog alive
    // after it has left the scene, so that a test can still ask for its parent and its state.
    static RefPtr<PlainAlert> open(Layer* opener, AlertAnimationType type) {
        auto alert = RefPtr<PlainAlert>::make();
        alert->setLastKeybackToucher(opener);
        alert->showInNode(opener, type);
        return alert;
    }
    static void tapTheMiddle() { tap(winSize().centre()); }

    Screen* m_screen = scene()->addChild(make<Screen>());
};

TEST_F(Dialogs, SwallowEveryTouchButTakePressesOnlyAtRest) {
    const auto alert = open(m_screen, Pop);
    // The pop is still under way at 0.3 seconds and over by 0.5, so of the two taps in the middle
    // only the second presses.
    pass(0.3f);
    tapTheMiddle();
    EXPECT_EQ(alert->presses, 0);
    pass(0.2f);
    tapTheMiddle();
    tap({5, 5});
    EXPECT_EQ(alert->presses, 1);
    EXPECT_EQ(alert->getShadowLayer()->getOpacity(), kAlertShadowOpacity);
    EXPECT_EQ(alert->getShadowLayer()->worldBoundingBox(), Rect({}, winSize()));

    alert->dismiss(true);
    pass(0.2f);
    // A second dismissal, even one without animation, does not cut the first short. The tap after
    // it reaches neither the button nor the screen, and the sum stays at the one earlier press;
    // 0.2 seconds later the screen has its touches back.
    alert->dismiss(false);
    tapTheMiddle();
    EXPECT_EQ(alert->presses + m_screen->touches, 1);
    pass(0.2f);
    tapTheMiddle();
    EXPECT_EQ(m_screen->touches, 1);
}

TEST_F(Dialogs, SlideInAndOutByTheirSideWithAnOvershoot) {
    for (const auto& [type, side] :
         {std::pair(Left, Point{-1, 0}), {Right, {1, 0}}, {Top, {0, 1}}, {Bottom, {0, -1}}}) {
        const auto alert = open(m_screen, type);
        EXPECT_EQ(alert->offCentre(), winSize().at(side));
        pass(0.35f);
        // It starts a whole window away on its side and runs 15 points past the middle before it
        // settles: from the left, from -480 to 15 and back to 0.
        EXPECT_LT(alert->offCentre().distanceTo(side * -15), 2);
        pass(0.2f);
        EXPECT_LT(alert->offCentre().length(), 0.01);
        EXPECT_TRUE(alert->isEnabled());

        alert->dismiss(true);
        pass(0.35f);
        // Going out, it overshoots by 15 as well, to -495 on the left, and has left its parent by
        // 0.55 seconds.
        EXPECT_LT(alert->offCentre().distanceTo(winSize().at(side) + side * 15), 2);
        pass(0.2f);
        EXPECT_FALSE(alert->getParent());
    }
}

TEST_F(Dialogs, TheBackKeyClosesOneAtATimeAndReturnsAfterEachHasGone) {
    const auto lower = open(m_screen, None);
    const auto upper = open(lower, Pop);
    pass(0.5f);

    pressBackKey();
    pass(0.1f);
    // The upper dialog is still leaving, so this press must not fall through to the lower one.
    pressBackKey();
    EXPECT_TRUE(upper->isDidDismiss());
    EXPECT_FALSE(lower->isDidDismiss());
    pass(0.3f);

    pressBackKey();
    // Opened with None, the lower one goes within the key press itself. The screen hears only the
    // press after that.
    EXPECT_FALSE(lower->getParent());
    EXPECT_EQ(m_screen->backKeys, 0);
    pressBackKey();
    EXPECT_EQ(m_screen->backKeys, 1);
}

TEST_F(Dialogs, OneDismissedOnItsWayInNeverComesAlive) {
    const auto alert = open(m_screen, Pop);
    pass(0.3f);
    pressBackKey();
    // By now the pop alone would have ended and enabled the dialog; the dismissal at 0.3 seconds
    // must prevent that.
    pass(0.2f);
    EXPECT_FALSE(alert->isEnabled());
    pass(0.2f);
    EXPECT_TRUE(m_screen->isBackKeyEnabled());
}

TEST_F(Dialogs, GiveBackOneSheetByItsKeyAndTheOthersAsTheyGo) {
    const auto hasFrame = [](std::string_view name) { return shared<SpriteFrameCache>().find(name) != nullptr; };
    for (const std::string sheet : {"one", "two"}) {
        writeAsset("Alert/" + sheet + ".pvr.ccz", plainTexture(20, 30));
        writeAsset("Alert/" + sheet + ".plist", sheetOf(sheet + ".pvr.ccz", {{sheet + ".png"}}));
    }
    const auto alert = open(m_screen, None);
    alert->loadTextureForKey("Alert/one");
    alert->loadTextureForKey("Alert/two");
    // Loaded twice on purpose: the single dismissal below must still give the sheet back.
    alert->loadTextureForKey("Alert/two");
    EXPECT_TRUE(hasFrame("one.png"));

    alert->unloadTextureForKey("Alert/one");
    // The frames are looked for only after a frame has passed, here and after the dismissal.
    pass(kFrame);
    EXPECT_FALSE(hasFrame("one.png"));
    EXPECT_TRUE(hasFrame("two.png"));

    alert->dismiss(false);
    pass(kFrame);
    EXPECT_FALSE(hasFrame("two.png"));
}

TEST_F(Dialogs, APushedDialogTakesItsOpenersPlaceUntilItIsPopped) {
    const auto opener = open(m_screen, None);
    const auto pushed = RefPtr<PlainAlert>::make();
    opener->pushAlert(pushed, Right);
    pass(0.6f);
    // Pushed from the right, the new dialog moves its opener one window to the left, and brings no
    // shadow of its own.
    EXPECT_LT(opener->offCentre().distanceTo({-480, 0}), 0.01);
    EXPECT_FALSE(pushed->getShadowLayer());
    tapTheMiddle();
    EXPECT_EQ(pushed->presses, 1);

    pushed->popAlert(Right);
    pass(0.3f);
    // Popping again halfway changes nothing: the opener stays disabled until the pushed dialog has
    // gone, and ends in the middle.
    pushed->popAlert(Right);
    EXPECT_FALSE(opener->isEnabled());
    pass(0.3f);
    EXPECT_FALSE(pushed->getParent());
    EXPECT_LT(opener->offCentre().length(), 0.01);
    tapTheMiddle();
    EXPECT_EQ(opener->presses, 1);

    opener->popAlert(Right);
    EXPECT_FALSE(opener->isDidDismiss()) << "it was not pushed";
}

TEST_F(Dialogs, TakeTheScaledSizeOfTheirBackgroundAndTheMiddleOfTheWindow) {
    ZTResolutionHelper::sharedResolutionHelper().fitResolution(kZTResolution1536x2048);
    // A dialog placed by its parent's coordinates would be off by this much. At this resolution
    // the picture of 200 by 100 doubles to 400 by 200.
    m_screen->setPosition({30, -70});
    EXPECT_EQ(open(m_screen, None)->worldBoundingBox(), Rect::around(winSize().centre(), {400, 200}));
}

TEST_F(Dialogs, HearOfEachChangeOfTheBannerOnceWhileInTheScene) {
    const auto alert = open(m_screen, None);
    // No banner shows at first, so the first dismissal and the second showing change nothing,
    // which leaves two changes. The showing posted after the dialog has gone would be a third.
    for (const auto name : {kNotificationWillDismissBannerAd, kNotificationWillShowBannerAd,
                            kNotificationWillShowBannerAd, kNotificationWillDismissBannerAd})
        shared<NotificationCenter>().post(name);
    alert->dismiss(false);
    shared<NotificationCenter>().post(kNotificationWillShowBannerAd);
    EXPECT_EQ(alert->layoutChanges, 2);
}

}  // namespace
