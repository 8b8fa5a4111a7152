// The scene graph: order, transforms, opacity, scene changes, touches, the back key, menus and letter-boxing.
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// Writes what happens to it into a diary, as "name:event ".
class Witness : public Layer {
public:
    // The diary is kept by reference and has to outlive the witness, which may still write to it
    // as it leaves.
    Witness(std::string& diary, std::string name, int priority = 0) : m_diary(diary), m_name(std::move(name)) {
        setTouchPriority(priority);
        Layer::setTouchEnabled(true);
        setBackKeyEnabled(true);
    }

    // Returning true claims the touch, so its end or cancellation comes to this witness as well.
    bool onTouchBegan(const Touch&) override { return write("began"), true; }
    void onTouchEnded(const Touch&) override { write("ended"); }
    void onTouchCancelled(const Touch&) override { write("cancelled"); }
    void onBackKey() override { write("back"); }

    // Runs once, at the next event after it is set, and from within that event.
    std::function<void()> reaction;

private:
    void onEnter() override { write("enter"); }
    void onEntryFinished() override { write("entered"); }
    void onExit() override { write("exit"); }

    void write(const char* event) {
        m_diary += m_name + ":" + event + " ";
        // The reaction is taken out before it runs. Events that it causes itself therefore do not
        // start it again, and the function stays alive during the call even if the witness is
        // removed by it.
        if (reaction) std::exchange(reaction, nullptr)();
    }

    std::string& m_diary;
    std::string m_name;
};

// A base class rather than a member of Scenes, because of the order in which bases are destroyed.
struct Diary {
    std::string m_diary;
};

// Diary comes first, so it is built before EngineTest and destroyed after it. Witnesses that leave
// while the engine is taken down still find a string to write to.
class Scenes : protected Diary, public EngineTest {
protected:
    Witness* witness(const char* name, int priority = 0) { return make<Witness>(m_diary, name, priority); }
    // Empties the diary as it reads it, so each check sees what happened since the last one.
    std::string diary() { return std::exchange(m_diary, ""); }

    static Node* box(Size size) {
        Node* node = Node::create();
        node->setContentSize(size);
        return node;
    }
};

}  // namespace

TEST_F(Scenes, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    for (const auto& [z, tag] : {std::pair{1, 3}, {0, 1}, {-1, 0}, {0, 2}}) parent->addChild(Node::create(), z, tag);
    // The child with tag 1 joins z 1 as a newcomer and lands behind tag 3, although it was added
    // to the parent before some of its siblings.
    parent->getChildByTag(1)->setZOrder(1);

    std::vector<int> tags;
    for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
    EXPECT_EQ(tags, (std::vector{0, 2, 3, 1}));
}

TEST_F(Scenes, ALayerIsPlacedByItsCornerAndScalesAboutItsCentre) {
    Layer* layer = scene()->addChild(Layer::create());
    layer->setPosition({10, 0});
    layer->setScale(2);
    // The centre does not move when a layer scales about it, so it is shifted by the position
    // alone.
    EXPECT_EQ(layer->convertToWorldSpace(winSize().centre()), winSize().centre() + Point(10, 0));

    Node* turned = scene()->addChild(Node::create());
    // Rotation is clockwise: a point straight up ends on the right. Sine and cosine are not exact,
    // hence the small tolerance.
    turned->setRotation(90);
    EXPECT_LT(turned->convertToWorldSpace({0, 1}).distanceTo({1, 0}), 1e-5f);
}

TEST_F(Scenes, OpacityIsHandedDownOnlyByNodesThatCascade) {
    Menu* menu = Menu::create({MenuItemSprite::create(box({10, 10}), nullptr)});
    Node* image = menu->getChildren()[0]->getChildren()[0];
    Node* badge = image->addChild(Node::create());
    // The value passes from the menu through the item to its image. The image is a plain node and
    // does not cascade, so the badge beneath it keeps full opacity and white.
    menu->setOpacity(51);
    menu->setColor({255, 0, 128});
    EXPECT_EQ(image->getDisplayedOpacity(), 51);
    EXPECT_EQ(image->getDisplayedColor(), (Color{255, 0, 128}));
    EXPECT_EQ(badge->getDisplayedOpacity(), 255);
    EXPECT_EQ(badge->getDisplayedColor(), kWhite);
}

TEST_F(Scenes, AFadeRunsBothScenesAndWithholdsInput) {
    scene()->addChild(witness("old"));
    EXPECT_EQ(diary(), "old:enter old:entered ");
    // The finger is still down when the fade starts, so the old scene has to be told that its
    // touch is cancelled.
    shared<Input>().touchBegan({1, 1});

    shared<Director>().replaceScene(Scene::create(witness("new")), 0.5f);
    // Halfway through, the new scene has entered but its entry is not finished, and the old one
    // has not left. The tap and the back key reach neither.
    pass(0.25f);
    tap({1, 1});
    pressBackKey();
    EXPECT_EQ(diary(), "old:began old:cancelled new:enter ");

    // 0.25 + 0.3 is more than the 0.5 of the fade, so the change is complete and input flows
    // again.
    pass(0.3f);
    pressBackKey();
    EXPECT_EQ(diary(), "old:exit new:entered new:back ");
}

TEST_F(Scenes, ASceneAskedForDuringAFadeTakesOver) {
    // The test holds the scene weakly, so that it can see it disappear once the director lets go
    // of it.
    const WeakPtr<Scene> first = Scene::create(witness("a"));
    shared<Director>().replaceScene(first, 0.5f);
    pass(0.1f);
    // The fade under way is brought to its end first: "a" finishes entering and leaves before "b"
    // enters, so enter and exit stay paired.
    shared<Director>().replaceScene(Scene::create(witness("b")));
    pass(kFrame);
    EXPECT_EQ(diary(), "a:enter a:entered a:exit b:enter b:entered ");
    EXPECT_FALSE(first);
    EXPECT_FALSE(shared<Director>().isChangingScene());
}

TEST_F(Scenes, APushedSceneRestsAndComesBack) {
    int ticks = 0;
    Scene* below = scene();
    below->schedule("tick", [&](float) { ++ticks; });
    shared<Director>().pushScene(Scene::create());
    // A whole second goes by with a single tick. The push takes effect after the schedules of the
    // first frame have run, and from then on the scene below rests.
    pass(1);
    EXPECT_EQ(ticks, 1);

    shared<Director>().popScene();
    // The first frame carries out the pop and the second one ticks, which makes two in total.
    pass(2 * kFrame);
    EXPECT_EQ(scene(), below);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Scenes, APopUndoesAPushThatHasNotFinished) {
    const struct {
        float fadeSeconds;
        const char* diary;
    } cases[] = {{0, ""}, {0.5f, "pushed:enter pushed:entered pushed:exit "}};
    // Without a fade the push is withdrawn before any frame, so its scene never enters. Popped in
    // mid-fade, the scene has already entered and must finish its entry and leave properly.
    for (const auto& [fadeSeconds, expected] : cases) {
        Scene* below = scene();
        shared<Director>().pushScene(Scene::create(witness("pushed")), fadeSeconds);
        if (fadeSeconds > 0) pass(fadeSeconds / 2);
        shared<Director>().popScene();
        pass(1);
        EXPECT_FALSE(shared<Director>().hasEnded()) << fadeSeconds;
        EXPECT_EQ(scene(), below) << fadeSeconds;
        EXPECT_EQ(diary(), expected) << fadeSeconds;
    }
}

TEST_F(Scenes, ASceneAskedForTwiceComesWithItsSchedules) {
    Scene* next = Scene::create(witness("next"));
    int ticks = 0;
    next->schedule("tick", [&](float) { ++ticks; });
    // The second request must not take the schedules of the scene it names as both the old and the
    // next one. Of the three frames, the first makes the change and the other two tick.
    for (int i = 0; i < 2; ++i) shared<Director>().replaceScene(next);
    pass(3 * kFrame);
    EXPECT_EQ(scene(), next);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(diary(), "next:enter next:entered ");
}

TEST_F(Scenes, TouchesGoByPriorityThenToTheNewestUntilSwallowed) {
    scene()->addChild(witness("late", 5));
    scene()->addChild(witness("older"));
    scene()->addChild(witness("newer"));
    scene()->addChild(witness("early", -5))->setSwallowsTouches(false);
    // Throws away the entry events, so that the expected text holds nothing but the touch.
    diary();
    tap({1, 1});
    // Lower priority numbers come first, and among equals the newest. "early" lets the touch pass,
    // "newer" swallows it, and "older" and "late" hear nothing.
    EXPECT_EQ(diary(), "early:began newer:began early:ended newer:ended ");
}

TEST_F(Scenes, ATouchHandlerMayRemoveItselfAndOthers) {
    Witness* second = scene()->addChild(witness("second"));
    Witness* first = scene()->addChild(witness("first"));
    // With the touch let through, "second" would be next in line. That it stays silent is due to
    // its being disabled while the touch is handed round.
    first->setSwallowsTouches(false);
    first->reaction = [=] {
        first->removeFromParent();
        second->setTouchEnabled(false);
    };
    diary();
    tap({1, 1});
    EXPECT_EQ(diary(), "first:began first:exit ");
}

TEST_F(Scenes, AHandlerMayReplaceTheSceneAndHearsNoMore) {
    Witness* old = scene()->addChild(witness("old"));
    // "old" does not swallow the touch, so "under" would normally hear it next. The request for a
    // new scene stops the delivery there, cancels the touch of "old" and silences the back key.
    scene()->addChild(witness("under", 1))->setSwallowsTouches(false);
    old->setSwallowsTouches(false);
    old->reaction = [this] { shared<Director>().replaceScene(Scene::create(witness("new"))); };
    diary();
    tap({1, 1});
    pressBackKey();
    pass(kFrame);
    EXPECT_EQ(diary(), "old:began old:cancelled old:exit under:exit new:enter new:entered ");
}

TEST_F(Scenes, TheBackKeyGoesToThoseWhoHadItWhenPressed) {
    Witness* first = scene()->addChild(witness("first"));
    Witness* second = scene()->addChild(witness("second"));
    Witness* heir = scene()->addChild(witness("heir"));
    heir->setBackKeyEnabled(false);
    // "first" hears the key and changes who listens during the delivery. "second" still gets it,
    // and "heir", enabled too late, does not.
    first->reaction = [=] {
        second->setBackKeyEnabled(false);
        heir->setBackKeyEnabled(true);
    };
    diary();
    pressBackKey();
    EXPECT_EQ(diary(), "first:back second:back ");
}

TEST_F(Scenes, AMenuActivatesTheItemUnderTheFingerWhenItLifts) {
    auto* upper = MenuItemSprite::create(box({100, 40}), box({100, 40}), [this] { m_diary += "upper "; });
    auto* lower = MenuItemToggle::create({MenuItemLabel::create(box({100, 40})), MenuItemLabel::create(box({100, 40}))},
                                         [this] { m_diary += "lower "; });
    Menu* menu = scene()->addChild(Menu::create({upper, lower}));
    menu->alignItemsVertically();
    // Two items 40 high, stacked around the centre, have their middles 20 above and 20 below it.
    const Point up = winSize().centre() + Point(0, 20), down = winSize().centre() - Point(0, 20);

    // The finger lands on the upper item and lifts on the lower, and the lower one is activated.
    // The next drag ends outside both and activates nothing.
    drag(up, down);
    drag(up, {0, 0});
    EXPECT_EQ(diary(), "lower ");
    EXPECT_EQ(lower->getSelectedIndex(), 1);

    shared<Input>().touchBegan(up);
    EXPECT_TRUE(upper->getSelectedImage()->isVisible());
    // Disabling the menu with a finger down returns the item to its normal image, and lifting the
    // finger afterwards activates nothing.
    menu->setEnabled(false);
    shared<Input>().touchEnded(up);
    EXPECT_TRUE(upper->getNormalImage()->isVisible());
    EXPECT_EQ(diary(), "");
}

TEST_F(Scenes, TheDesignIsLetterBoxedAndInputMappedIntoIt) {
    auto& view = shared<View>();
    view.setFrameSize({1000, 400});
    view.setDesignSize({480, 800});
    // The smaller of 1000 / 480 and 400 / 800 is the scale, 0.5. The design takes 240 by 400
    // pixels, and (1000 - 240) / 2 = 380 is left on either side.
    EXPECT_EQ(view.getViewport(), Rect(380, 0, 240, 400));
    // Frame coordinates run down from the top and design coordinates up from the bottom, so the
    // top left corner of the design is (0, 800).
    EXPECT_EQ(view.frameToDesign({380, 0}), Point(0, 800));
}
