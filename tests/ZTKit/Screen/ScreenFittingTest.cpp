// Choosing a layout for a screen, and the values that depend on it.
#include "ZTKit/Screen/ZTResValue.h"
#include "engine/scene/View.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace zentar;

namespace {

class ScreenFitting : public EngineTest {
protected:
    ZTResolutionHelper& m_helper = ZTResolutionHelper::sharedResolutionHelper();
};

TEST_F(ScreenFitting, ASurfaceGetsItsOwnSizeOrTheWidestOfTheNearestShape) {
    // The folder names the chosen layout, and scale is its width over the design width, as in 768
    // / 480 = 1.6. A surface of 320x480 is equally near in shape to 480x800 and 768x1280, so the
    // wider one wins. 1080x2400 is taller than all of them and gets 480x854, which is slightly
    // slimmer than 768x1366. A landscape surface keeps the portrait folder and turns only the
    // design.
    const struct {
        Size surface;
        const char* folder;
        Size design;
        float scale;
    } cases[] = {
        {{480, 800}, "480x800", {480, 800}, 1},       {{480, 854}, "480x854", {480, 854}, 1},
        {{768, 1280}, "768x1280", {480, 800}, 1.6f},  {{768, 1366}, "768x1366", {480, 854}, 1.6f},
        {{720, 1280}, "768x1366", {480, 854}, 1.6f},  {{1080, 1920}, "768x1366", {480, 854}, 1.6f},
        {{1200, 1920}, "768x1280", {480, 800}, 1.6f}, {{320, 480}, "768x1280", {480, 800}, 1.6f},
        {{768, 1024}, "768x1280", {480, 800}, 1.6f},  {{1080, 2400}, "480x854", {480, 854}, 1},
        {{800, 480}, "480x800", {800, 480}, 1},
    };
    for (const auto& [surface, folder, design, scale] : cases) {
        // The size must be set before the fit, which takes it from the view.
        shared<View>().setFrameSize(surface);
        m_helper.fitResolution();
        EXPECT_EQ(std::tuple(m_helper.getSearchPatch(), m_helper.getDesignResolution(), m_helper.getFitContentScale()),
                  std::tuple(folder, design, scale))
            << toString(surface);
    }
}

TEST_F(ScreenFitting, AnotherSupportedListFitsAgainAndAnEmptyOneChangesNothing) {
    shared<View>().setFrameSize({320, 568});
    // A new list is fitted at once, with no call to fitResolution. Both entries have exactly the
    // shape of the surface, so the wider one is taken.
    m_helper.setSupportResolutions({kZTResolution320x568, kZTResolution640x1136});
    EXPECT_EQ(m_helper.getResolutionType(), kZTResolution640x1136) << "320x568 is never an exact match";
    EXPECT_EQ(m_helper.getBackgroundContentScale(), 1);

    m_helper.setSupportResolutions({kZTResolution1536x2048});
    // Neither the empty list nor the type value 11 may disturb the layout chosen just before:
    // 1536x2048 with a design 768 wide, hence the scale of 2.
    m_helper.setSupportResolutions({});
    m_helper.fitResolution(static_cast<ZTResolutionType>(11));
    EXPECT_EQ(m_helper.getDesignResolution(), Size(768, 1024));
    EXPECT_EQ(m_helper.getBackgroundContentScale(), 2);
}

TEST_F(ScreenFitting, EachDesignPicksItsValueInPoints) {
    // The two calls list the designs in different orders. For 768x1024 ZTResNumber yields its
    // fifth argument, while resNumber yields its first, 100 / 2 = 50; for 480x800 they yield the
    // third and the fourth, 400 / 1.6 = 250. So inPoints shows which argument was picked, and
    // fromPixels also shows the division by the scale.
    const struct {
        ZTResolutionType type;
        float inPoints;
        float fromPixels;
    } cases[] = {
        {kZTResolution640x960, 1, 100},  {kZTResolution320x568, 2, 150},  {kZTResolution480x800, 3, 250},
        {kZTResolution768x1280, 3, 250}, {kZTResolution720x1280, 4, 500}, {kZTResolution768x1024, 5, 50},
    };
    for (const auto& [type, inPoints, fromPixels] : cases) {
        m_helper.fitResolution(type);
        EXPECT_EQ(ZTResNumber(1, 2, 3, 4, 5).floatValue(), inPoints) << type;
        EXPECT_FLOAT_EQ(resNumber(100, 200, 300, 400, 800), fromPixels) << type;
    }
}

TEST_F(ScreenFitting, TheLastMatchingSetterWinsAndNoneIsAWarning) {
    ZTResNumber number;
    // This value is for a layout other than the current one, so reading the number gives 0 and
    // logs the warning.
    number.setNumber(9, kZTResolution480x854);
    EXPECT_EQ(number.intValue(), 0);
    EXPECT_EQ(logged("WARNING: ZTResNumber can't find int for this resolution!"), 1);

    number.setNumber(7, kZTResolution480x800);
    // Both this setter and the one before it match the current layout, and the later one counts:
    // 501 / 1.6 = 313.125, cut to 313 as an int.
    number.setNumber(501, kZTResolution768x1280);
    EXPECT_EQ(number.floatValue(), 313.125f);
    EXPECT_EQ(number.doubleValue(), 313.125) << "an int in pixels is divided as a float";
    EXPECT_EQ(number.intValue(), 313);
    number.setNumber(480, kZTResolution768x1280);
    EXPECT_EQ(number.intValue(), 300);

    ZTResRect rect;
    // Position and size are both divided by 1.6, so 16 becomes 10 and 96 becomes 60.
    rect.setRect({16, 32, 48, 96}, kZTResolution768x1280);
    EXPECT_EQ(rect.getRect(), Rect(10, 20, 30, 60));
}

}  // namespace
