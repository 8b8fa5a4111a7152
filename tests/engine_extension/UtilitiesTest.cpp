// The small utilities: rows, key paths, strings, URLs, colours, randoms, animations and the global schedule.
#include <gmock/gmock.h>

#include <set>

#include "engine/sprites/SpriteFrameCache.h"
#include "engine_extension/Utilities/AnimationUtil.h"
#include "engine_extension/Utilities/AutoCenterNode.h"
#include "engine_extension/Utilities/ColorUtil.h"
#include "engine_extension/Utilities/GlobalSchedule.h"
#include "engine_extension/Utilities/KeyPath.h"
#include "engine_extension/Utilities/RandomUtil.h"
#include "engine_extension/Utilities/StringUtil.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Json.h"
#include "tests/support/TestArt.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Utilities = EngineTest;

TEST_F(Utilities, ARowIsCentredWithItsGaps) {
    auto* row = AutoCenterNode::create();
    row->setContentSize({300, 50});
    row->setOffset(10);
    for (const int width : {40, 60, 40}) {
        row->addSprites(Node::create());
        row->getSpritesArray().back()->setContentSize({width, 10});
    }
    // The second call must change nothing: positions are worked out afresh, not added to the old
    // ones.
    row->reCenter();
    row->reCenter();
    std::vector<Point> corners;
    for (const Node* child : row->getChildren()) corners.push_back(child->boundingBox().origin);
    // The widths and two gaps make 40 + 60 + 40 + 20 = 160, which leaves (300 - 160) / 2 = 70 on
    // the left. The next corners are 70 + 40 + 10 = 120 and 120 + 60 + 10 = 190, and the height
    // gives (50 - 10) / 2 = 20.
    EXPECT_THAT(corners, ElementsAre(Point(70, 20), Point(120, 20), Point(190, 20)));
}

TEST_F(Utilities, AKeyPathReadsWhatItCanAndOtherwiseFallsBack) {
    Dictionary& tree = propertiesFromJson(R"({"a": {"text": "12 moves", "off": 0, "on": 1}})");
    // The dictionary a.b does not exist yet and is made on the way. A string in the middle of a
    // path, like a.text below, is not replaced by one.
    ASSERT_TRUE(setKeyValues(tree, {{"a.b.real", Float::create(2.9f)}, {"flag", Bool::create(false)}}));
    EXPECT_FALSE(setObjectAtPath(tree, Integer::create(1), "a.text.below"));
    EXPECT_FALSE(setObjectAtPath(tree, Integer::create(1), ""));

    // Dots and slashes both separate, and leading or doubled ones are skipped. Text gives its
    // leading number, and 2.9 is cut to 2. A dictionary, a missing key, an empty path or a step
    // beyond a string gives the fallback.
    for (const auto& [path, number] : {std::pair("a.text", 12),
                                       {"a//b/real", 2},
                                       {"/a.on", 1},
                                       {"a.on/", -1},
                                       {"flag", 0},
                                       {"a", -1},
                                       {"a.on.x", -1},
                                       {"b.text", -1},
                                       {"", -1}})
        EXPECT_EQ(intAtPath(tree, path, -1), number) << path;
    EXPECT_EQ(stringAtPath(tree, "flag") + " " + stringAtPath(tree, "a.b.real"), "0 2.900000");
    EXPECT_TRUE(boolAtPath(tree, "a.on"));
    EXPECT_TRUE(boolAtPath(tree, "a.off", true)) << "of strings only 1 is read";
    // With another separator given, "a.b" is a single key, which the tree does not have.
    EXPECT_EQ(objectAtPath(tree, "a.b", "|"), nullptr);
    ASSERT_TRUE(dictionaryAtPath(tree, "a.b"));
    // A trailing separator does no harm after a dictionary, whereas "a.on/" above ends at a string
    // and falls back.
    EXPECT_EQ(objectAtPath(tree, "a||b|", "|"), dictionaryAtPath(tree, "a.b"));
}

TEST_F(Utilities, EachSplitterTreatsEmptyPiecesItsOwnWay) {
    // The pieces are a, nothing, b and nothing, and the last argument stands in for each empty
    // one.
    EXPECT_THAT(split("a::::b::", "::", "-"), ElementsAre("a", "-", "b", "-"));
    EXPECT_THAT(split("a", ""), ElementsAre());
    EXPECT_THAT(tokenize("a,;b", ",;", true), ElementsAre("a", "b"));
    EXPECT_THAT(tokenize("a,;b", ",;", false, "-"), ElementsAre("a", "-", "b"));
    // Here the second comma of a pair is kept at the head of the next piece.
    EXPECT_THAT(StringUtil::sharedStrUtil().split("a,b,,c", ","), ElementsAre("a", "b", ",c"));
}

TEST_F(Utilities, ReplacingGoesOnUntilNothingIsLeftButAlwaysEnds) {
    // Matches that a replacement creates are replaced too: aabb becomes ab, then nothing. This has
    // to stop where it would feed itself: with bbaa for ab, aab turns into abbaa and then bbaabaa,
    // which holds aab again, so the result stays at abbaa.
    const std::array<const char*, 4> cases[] = {
        {"aabb", "ab", "", ""},   {"aab", "ab", "ba", "baa"}, {"ab", "", "x", "ab"},
        {"ab", "a", "aa", "aab"}, {"ab", "a", "a", "ab"},     {"aab", "ab", "bbaa", "abbaa"},
    };
    for (const auto& [text, from, to, result] : cases) EXPECT_EQ(replace_all(text, from, to), result);
    // A single pass leaves the ab that closes up around the removed one.
    EXPECT_EQ(replace_all_distinct("aabb", "ab", ""), "ab");
}

TEST_F(Utilities, UrlCodingLeavesReservedMarksAlone) {
    EXPECT_EQ(UrlEncode("a b&/é"), "a%20b&/%C3%A9");
    // Only some escapes are decoded: %41 and %2F stay. %25 becomes a percent sign that is not read
    // again, so %2520 ends as %20. A malformed escape is kept as it is.
    EXPECT_EQ(UrlDecode("a+b%41%2F%2520%zz%C3%A9"), "a b%41%2F%20%zzé");
    EXPECT_EQ(UrlDecode("%2"), "%2");
}

TEST_F(Utilities, ColoursSurviveTheWayThroughHue) {
    // Red is highest, so the hue is 60 * (0 - 128) / 255, about -30, which wraps round to 330.
    EXPECT_NEAR(ColorUtil::rgbToHsv({255, 0, 128}).hue, 330, 0.5);
    // Black and white have no hue to divide out, and in the other three red, green and blue in
    // turn is the highest part.
    for (const Color color : {kBlack, kWhite, Color{255, 0, 128}, Color{10, 200, 90}, Color{40, 60, 180}})
        EXPECT_EQ(ColorUtil::hsvToRgb(ColorUtil::rgbToHsv(color)), color);
}

TEST_F(Utilities, ThisIntegerRangeIncludesItsUpperBound) {
    std::set<int> seen;
    // The arguments are a middle and a reach, 5 - 1 to 5 + 1. If the three values are about
    // equally likely, a hundred draws practically never miss one.
    for (int i = 0; i < 100; ++i) seen.insert(RandomUtil::randomRoundInt(5, 1));
    EXPECT_THAT(seen, ElementsAre(4, 5, 6));
}

TEST_F(Utilities, AnAnimationTakesTheNumberedFramesUpToTheFirstGap) {
    writeAsset("w.pvr.ccz", plainTexture(32, 32));
    const SheetLease lease{writeAsset("w.plist", sheetOf("w.pvr.ccz", {{"w01.png"}, {"w02.png"}, {"w04.png"}}))};
    EXPECT_FALSE(AnimationUtil::createAnimationWithFameName("w", 0.1f, false));
    EXPECT_EQ(AnimationUtil::createAnimationWithFameName("w", 0.1f, true)->frames.size(), 2u);
    // The animation made above is kept under its name, so the new delay of 1 is ignored until it
    // is unloaded.
    EXPECT_EQ(AnimationUtil::createAnimationWithFameName("w", 1, true)->secondsPerFrame, 0.1f);
    AnimationUtil::unloadAnimation("w");
    EXPECT_EQ(AnimationUtil::createAnimationWithFameName("w", 1, true)->secondsPerFrame, 1);
}

TEST_F(Utilities, ThereIsOnlyEverOneGlobalSchedule) {
    GlobalSchedule::start(1, 0);
    GlobalSchedule::start(1, 0);
    GlobalSchedule::stop();
    pass(2);
    GlobalSchedule::start(1, 0);
    // Only the second start complains. The third follows a stop, so it is free to make a new
    // schedule.
    EXPECT_EQ(logged("已定义"), 1);
    EXPECT_EQ(logged("GlobalSchedule().~()"), 1);
}

}  // namespace
