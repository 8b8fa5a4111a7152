// The scroll views: dragging, bouncing, flinging, clipping, tables, pages and the lazily loaded strip.
#include <gmock/gmock.h>

#include "ZTKit/Screen/ZTResolutionHelper.h"
#include "ZTKit/Views/ZTLazyScrollLayer.h"
#include "ZTKit/Views/ZTScrollPageLayer.h"
#include "ZTKit/Views/ZTTableLayer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Input.h"
#include "tests/support/PixelTest.h"

using namespace engine;
using namespace zentar;
using testing::ElementsAre;

namespace {

class Dragging : public EngineTest {
protected:
    static constexpr Point kGrip{150, 150};

    /// Moves the finger in steps, a frame apart, and leaves it down.
    void pull(Point step, int steps = 1) {
        // The touch begins with the first pull, and later pulls carry the same drag on until the
        // finger is let go.
        if (!m_finger) shared<Input>().touchBegan(*(m_finger = kGrip));
        for (int i = 0; i < steps; ++i) {
            // Time has to pass between the moves, because the speed of a fling comes from them.
            pass(kFrame);
            shared<Input>().touchMoved(*m_finger += step);
        }
    }
    // Needs a finger that is down, so a pull must come first. Clearing m_finger makes the next
    // pull a new touch.
    void letGo() { shared<Input>().touchEnded(*std::exchange(m_finger, std::nullopt)); }
    /// Lets go so long after the last move that nothing is flung.
    void letGoAtRest() {
        pass(30);
        letGo();
    }

    std::optional<Point> m_finger;
};

class ScrollView : public Dragging {
protected:
    float x() const { return m_view->getContentOffset().x; }

    // The view shows 400 of 2000, so the offset runs from 0 to -1600; the heights are equal and
    // leave no vertical room.
    ZTScrollLayer* m_view = scene()->addChild(ZTScrollLayer::create({400, 300}, {2000, 300}));
};

TEST_F(ScrollView, FollowsTheFingerOnlyWhereTheContentIsLarger) {
    pull({-10, 10}, 5);
    EXPECT_EQ(m_view->getContentOffset(), Point(-50, 0));
    // The style now rules out sideways movement, and the content is no higher than the view, so
    // this pull changes nothing.
    m_view->setStyle(ZTScrollLayerStyle::Vertical);
    pull({-10, 10});
    EXPECT_EQ(m_view->getContentOffset(), Point(-50, 0));
}

TEST_F(ScrollView, ResistsPastAnEdgeAndEasesBack) {
    // The finger first moves 40 past the edge: Strong lets through a quarter of it, Weak a half.
    // However far it goes on, the content nears a limit of the same share of the view's width, 100
    // or 200 of 400.
    const struct {
        ZTScrollLayerBounces bounces;
        float afterShortPull;
        float farthest;
    } cases[] = {{ZTScrollLayerBounces::None, 0, 0},
                 {ZTScrollLayerBounces::Strong, 10, 100},
                 {ZTScrollLayerBounces::Weak, 20, 200}};
    for (const auto& [bounces, afterShortPull, farthest] : cases) {
        m_view->setBounces(bounces);
        pull({10, 0}, 4);
        EXPECT_FLOAT_EQ(x(), afterShortPull);
        pull({20, 0}, 100);
        EXPECT_NEAR(x(), farthest, 0.1);

        letGoAtRest();
        // After 0.2 seconds about a fifth of the overshoot is left, and by 0.9 seconds it is gone.
        pass(0.2f);
        EXPECT_NEAR(x(), farthest * 0.2, farthest * 0.05);
        pass(0.7f);
        EXPECT_NEAR(x(), 0, 1e-3);
    }
}

TEST_F(ScrollView, AFlingGlidesOnUntilFrictionOrAFingerStopsIt) {
    pull({-10, 0}, 3);
    letGo();
    pass(5);
    // The fling starts at 10 a frame and loses a twentieth of its speed each frame, so the glide
    // adds up to 10 / 0.05 = 200 beyond the 30 that were dragged.
    EXPECT_NEAR(x(), -30 - 10 / 0.05, 1);

    pull({-10, 0});
    letGo();
    // Short enough that the content is still gliding when the tap catches it.
    pass(0.1f);
    tap(kGrip);
    const float caught = x();
    pass(1);
    EXPECT_EQ(x(), caught);
}

TEST_F(ScrollView, AFlingPastTheEndOvershootsWithinItsRoomAndSettles) {
    // At 150 a frame the glide would go far beyond the end of the content at -1600.
    pull({-150, 0}, 2);
    letGo();
    float farthest = 0;
    // The overshoot is brief, so the farthest offset is collected frame by frame over 180 frames.
    // It must pass the end by more than 10 but by no more than 100.
    for (int frame = 0; frame < 180; ++frame, pass(kFrame)) farthest = std::min(farthest, x());
    EXPECT_LT(farthest, -1610);
    EXPECT_GE(farthest, -1700);
    EXPECT_NEAR(x(), -1600, 0.01);
}

TEST_F(ScrollView, AnAnimatedOffsetTakesItsTimeAndYieldsToATouch) {
    m_view->setContentOffset({-800, 0}, true);
    // The animation takes about two seconds: unfinished at 1.9, done at 2.1.
    pass(1.9f);
    EXPECT_GT(x(), -800);
    pass(0.2f);
    EXPECT_NEAR(x(), -800, 0.01);

    m_view->setContentOffset({0, 0}, true);
    pass(0.5f);
    // The touch stops the way back to 0 for good; three more seconds do not bring the content
    // there.
    tap(kGrip);
    pass(3);
    EXPECT_LT(x(), -100);

    // With content 450 wide the offset can go no lower than 400 - 450 = -50, so shrinking it moves
    // the offset at once.
    m_view->setContentSize({450, 300});
    EXPECT_EQ(x(), -50);
}

TEST_F(ScrollView, AnswersTheContainersSizeAsItsOwn) {
    // The size is asked through the base class, where the answer must still be that of the
    // container. The visible area comes from getBoundSize instead.
    const Node& node = *m_view;
    EXPECT_EQ(node.getContentSize(), Size(2000, 300));
    // A width of 0 is raised to 1.
    m_view->setContentSize({0, 500});
    EXPECT_EQ(node.getContentSize(), Size(1, 500));
    EXPECT_EQ(m_view->getBoundSize(), Size(400, 300));
}

using ClippedView = PixelTest;

TEST_F(ClippedView, ShowsAndTakesOnlyWhatIsInside) {
    auto* view = scene()->addChild(ZTScrollLayer::create({10, 15}, {100, 100}));
    view->addChild(block({-50, -50, 200, 200}, kWhite));
    view->setPosition({8, 4});
    // The view of 10 by 15 covers 20 by 30 pixels at this scale. Its child reaches past every
    // side, so the lit area shows the clipping itself.
    view->setScale(2);
    view->setClipToBounds(true);
    EXPECT_EQ(litArea(), Rect(8, 4, 20, 30));

    // Starts outside the clipped area, which ends at x 28 and y 34, and so must not move the
    // content although the child extends there. The next drag starts inside.
    drag({40, 40}, {30, 30});
    EXPECT_EQ(view->getContentOffset(), Point());
    drag({20, 20}, {10, 10});
    EXPECT_LT(view->getContentOffset().x, 0);
}

class TableView : public Dragging, public ZTTableLayerDataSource, public ZTTableLayerDelegate {
protected:
    TableView() {
        m_table->setRowHeight(100);
        m_table->setTableDelegate(this);
        scene()->addChild(m_table);
    }
    // The scene belongs to a base class and outlives this part of the object, so the table is
    // taken out while its data source and delegate still exist.
    ~TableView() override { m_table->removeFromParent(); }

    int tableLayerNumberOfRows(ZTTableLayer&) override { return m_rows; }
    float tableLayerHeightForRow(ZTTableLayer&, int row) override {
        // Growing rows are 50, 100, 150 and so on; otherwise the marker refers the table to the
        // common height of 100.
        return m_growing ? 50.f * static_cast<float>(row + 1) : kZTTableLayerSameRowHeight;
    }
    ZTTableLayerCell* tableLayerCellForRow(ZTTableLayer& table, int) override {
        // A cell that has scrolled out of view is used again if there is one, so m_made counts
        // only the cells that had to be created.
        if (auto* used = table.dequeueReusableCellWithIdentifier("row")) return used;
        ++m_made;
        return ZTTableLayerCell::create("row");
    }
    void tableLayerDidSelectedRow(ZTTableLayer&, int row) override { m_chosen.push_back(row); }

    std::vector<int> shownRows() const {
        std::vector<int> rows;
        for (int row = 0; row < m_rows; ++row)
            if (m_table->cellForRow(row)) rows.push_back(row);
        return rows;
    }

    int m_rows = 20;
    bool m_growing = false;
    int m_made = 0;
    std::vector<int> m_chosen;
    // Declared last, so the members that the callbacks read are initialised before the table
    // receives this object.
    ZTTableLayer* m_table = ZTTableLayer::create({300, 280}, this);
};

TEST_F(TableView, KeepsCellsOnlyForTheRowsInViewAndReusesThem) {
    EXPECT_THAT(shownRows(), ElementsAre(0, 1, 2));
    // Y grows upwards and the first row is at the top, so in a table 280 high it covers 180 to
    // 280.
    EXPECT_EQ(m_table->cellForRow(0)->worldBoundingBox(), Rect(0, 180, 300, 100));

    // 21 steps of 50 scroll by 1050. The view then covers 1050 to 1330 from the top, which touches
    // rows 10 to 13.
    pull({0, 50}, 21);
    EXPECT_THAT(shownRows(), ElementsAre(10, 11, 12, 13));
    EXPECT_EQ(m_table->getContainer()->getChildren().size(), 4u);
    // Fourteen rows have been shown by now, with at most five cells made for them.
    EXPECT_LE(m_made, 5);
}

TEST_F(TableView, ATapChoosesARowAndADragDoesNot) {
    // The grip is 130 below the top of the table, which is in row 1. The row is marked while the
    // finger is down and chosen on release.
    shared<Input>().touchBegan(kGrip);
    EXPECT_TRUE(m_table->cellForRow(1)->getIsSelected());
    shared<Input>().touchEnded(kGrip);
    EXPECT_FALSE(m_table->cellForRow(1)->getIsSelected());

    // Even a move of a single unit makes the touch a drag. The tap after it lies above the table,
    // which ends at 280, so neither adds a row.
    pull({0, 1});
    letGoAtRest();
    tap({150, 290});
    EXPECT_THAT(m_chosen, ElementsAre(1));
}

TEST_F(TableView, ScrollsToARowAndKeepsItsPlaceOnAReload) {
    m_growing = true;
    m_table->reloadData();
    // The row heights are 50, 100, 150 and 200, so row 3 starts 300 down. Brought to the top it
    // fills 80 to 280, and row 4 shows in the 80 left below it.
    m_table->scrollToRow(3, false);
    EXPECT_EQ(m_table->cellForRow(3)->worldBoundingBox(), Rect(0, 80, 300, 200));
    m_table->reloadData();
    EXPECT_THAT(shownRows(), ElementsAre(3, 4));

    // A row beyond the last one scrolls to the end of the list, which is offset zero because the
    // rows are stacked from the top down.
    m_table->scrollToRow(99, false);
    EXPECT_EQ(m_table->getContentOffset(), Point());

    // A single row of 50 does not fill the view and has to sit at the top, not at the bottom.
    m_rows = 1;
    m_table->reloadData();
    EXPECT_NEAR(m_table->cellForRow(0)->worldBoundingBox().maxY(), 280, 1);
}

class PageView : public Dragging {
protected:
    // Pages are 300 wide and centred in a view of 400, so page n rests at 50 - 300 * n.
    float x() const { return m_pages->getContainer()->getPosition().x; }

    ZTScrollPageLayer* m_pages = scene()->addChild(ZTScrollPageLayer::create({400, 300}, {300, 300}, 3));
};

TEST_F(PageView, SnapsToTheNearestPageUnlessFlung) {
    // Every case starts on page 1. A slow drag changes the page only past half its width: 160
    // does, 140 does not. A fast one needs no distance: 28 is enough at 7 a frame, while 30 at 5 a
    // frame is not.
    const struct {
        float step;
        int steps;
        int page;
    } cases[] = {{-5, 6, 1}, {-5, 32, 2}, {5, 28, 1}, {-7, 4, 2}, {7, 4, 0}};
    for (const auto& [step, steps, page] : cases) {
        m_pages->setPage(1);
        pull({step, 0}, steps);
        letGo();
        // The page is settled at the moment of release; only the movement to it takes time.
        EXPECT_EQ(m_pages->getPage(), page) << step << " x " << steps;
        pass(0.8f);
        EXPECT_NEAR(x(), 50 - 300 * page, 0.01);
    }
}

TEST_F(PageView, GivesWayOnlyALittleAtItsEnds) {
    pull({10, 0}, 4);
    // Past the end the pages follow at half the finger's speed: 50 + 40 / 2 = 70.
    EXPECT_FLOAT_EQ(x(), 70);
    pull({10, 0}, 100);
    EXPECT_NEAR(x(), 200, 10);
    letGo();
    pass(0.8f);
    EXPECT_NEAR(x(), 50, 0.01);

    // A page beyond the last becomes the last, number 2, at 50 - 600 = -550. With scrolling off,
    // the pull leaves it there.
    m_pages->setPage(7);
    m_pages->setScrollEnabled(false);
    pull({100, 0});
    EXPECT_EQ(x(), -550);
}

class LazyStrip : public Dragging {
protected:
    ZTLazyScrollLayer* addStrip(int start, int count) {
        std::vector<std::string> names;
        // The pictures are 500 high and are written before the strip that loads them is created.
        for (int i = 0; i < count; ++i) writeAsset(names.emplace_back(format("%d.pvr.ccz", i)), plainTexture(4, 500));
        auto* strip = scene()->addChild(ZTLazyScrollLayer::create(start, winSize(), {480, 800 * count}, names));
        strip->setStyle(ZTScrollLayerStyle::Vertical);
        strip->setBounces(ZTScrollLayerBounces::None);
        return strip;
    }
};

TEST_F(LazyStrip, LoadsAWindowAroundTheStartAtTheBackgroundScale) {
    // The window holds nine pictures, four on each side of the start, so 10 gives 6 to 14. A start
    // past the end is drawn back into the strip, here to all nine.
    EXPECT_EQ(addStrip(20, 9)->getIndexRange(), std::pair(0, 8));
    EXPECT_EQ(addStrip(10, 20)->getIndexRange(), std::pair(6, 14));

    // The layout is fitted before the strip is made. At its scale of 1.6 a picture of 500 is 800
    // high, so seven of them leave six windows of 800 to scroll.
    ZTResolutionHelper::sharedResolutionHelper().fitResolution(kZTResolution768x1280);
    ZTLazyScrollLayer* strip = addStrip(0, 7);
    // A move far larger than the strip stops at its end.
    strip->moveForSmallOffset(-1e6f);
    EXPECT_FLOAT_EQ(strip->getContainerPoxY(), -6 * 800);
    strip->moveForSmallOffset(1e6f);
    EXPECT_NEAR(strip->getContainerPoxY(), 0, 0.01);
}

TEST_F(LazyStrip, PushingAnEndLoadsThereAndLetsGoAtTheOther) {
    ZTLazyScrollLayer* strip = addStrip(0, 12);
    strip->moveForSmallOffset(-1e6f);
    // A small pull beyond the end is enough to start the loading. Touches are off until it is
    // done, some time within the 1.3 seconds below.
    pull({0, -10});
    letGo();
    EXPECT_FALSE(strip->isTouchEnabled());
    EXPECT_EQ(logged("comingsooncloud"), 0);
    pass(1.3f);
    EXPECT_TRUE(strip->isTouchEnabled());
    // The pictures up to 11 have been added and 0 and 1 dropped, together with their textures.
    EXPECT_EQ(strip->getIndexRange(), std::pair(2, 11));
    EXPECT_FALSE(shared<TextureCache>().isLoaded("1.pvr.ccz"));
    EXPECT_EQ(logged("comingsooncloud"), 1);

    strip->moveForSmallOffset(1e6f);
    // The strip now ends where picture 2 begins, 2 * 500 below its old start.
    EXPECT_EQ(strip->getContainerPoxY(), -1000);
    // Pushing this end brings back 0 and 1 and drops 10 and 11; here the finger stays down.
    pull({0, 10});
    pass(1.3f);
    EXPECT_EQ(strip->getIndexRange(), std::pair(0, 9));
}

}  // namespace
