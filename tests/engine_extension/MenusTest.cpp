// The menus that ignore a moving finger, keep one choice, and grow a pressed item.
#include "ZTKit/Views/ZTScrollLayer.h"
#include "engine/input/Input.h"
#include "engine_extension/Menus/IgnoreMoveMenu.h"
#include "engine_extension/Menus/RadioMenu.h"
#include "engine_extension/Menus/ScaleMenuItem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Menus : public EngineTest {
protected:
    static constexpr Point kLeft{190, 400};
    static constexpr Point kRight{290, 400};

    // The position is taken from the window's centre, so a touch at the given window point lands
    // on the item's middle. At 80 wide, the left item ends at 230 and the right one begins at 250,
    // so no touch hits both.
    MenuItem* item(char name, Point where) {
        Node* face = Node::create();
        face->setContentSize({80, 80});
        auto* button = ScaleMenuItem::create(face, nullptr, [this, name] { m_activated += name; });
        button->setPosition(where - winSize().centre());
        return button;
    }

    std::string m_activated;
    // Until an item is in the scene, the next frame's pool drain may free it, so add it before
    // time passes.
    MenuItem* m_left = item('L', kLeft);
    MenuItem* m_right = item('R', kRight);
};

TEST_F(Menus, OnAScrollingSurfaceAPressIsDroppedOnceTheFingerMoves) {
    auto* surface = scene()->addChild(zentar::ZTScrollLayer::create(winSize(), {480, 2000}));
    scene()->addChild(IgnoreMoveMenu::create({m_left, m_right}));

    // 8 points still count as a press, while the 12 below do not.
    drag(kLeft, kLeft - Point{0, 8});
    EXPECT_EQ(m_activated, "L");
    EXPECT_NEAR(surface->getContentOffset().y, -8, 0.01) << "the surface hears the same touch";

    drag(kLeft, kLeft - Point{0, 12});
    drag(kLeft, kRight);
    EXPECT_EQ(m_activated, "L");
    EXPECT_FALSE(m_left->isSelected() || m_right->isSelected());
}

TEST_F(Menus, ARadioMenuActivatesOnlyANewChoice) {
    auto* menu = scene()->addChild(RadioMenu::create({m_left, m_right}));
    menu->setCurrentMenuItem(m_left);
    tap(kLeft);
    // Lifted outside the items, the finger chooses nothing.
    drag(kRight, {0, 0});
    EXPECT_EQ(m_activated, "");

    // The item under the lifted finger is chosen, not the one first pressed. The tap that follows
    // finds it current already, so the record stays "R", not "RR".
    drag(kLeft, kRight);
    tap(kRight);
    EXPECT_EQ(m_activated, "R");
    EXPECT_EQ(menu->getCurrentMenuItem(), m_right);
    EXPECT_TRUE(m_right->isSelected() && !m_left->isSelected());
}

TEST_F(Menus, AScalingItemAlwaysGrowsFromItsRestingScale) {
    scene()->addChild(Menu::create({m_left}));
    m_left->setScale(2);
    auto& finger = shared<Input>();
    finger.touchBegan(kLeft);
    pass(0.2f);
    EXPECT_FLOAT_EQ(m_left->getScale(), 2.2f);

    // Three frames are too few to rest the item again. Growing from the scale it has then, instead
    // of from 2, would end above 2.2.
    finger.touchMoved({0, 0});
    pass(0.05f);
    finger.touchMoved(kLeft);
    pass(0.2f);
    EXPECT_FLOAT_EQ(m_left->getScale(), 2.2f);

    finger.touchEnded(kLeft);
    EXPECT_EQ(m_left->getScale(), 2);
    EXPECT_EQ(m_activated, "L");
}

}  // namespace
