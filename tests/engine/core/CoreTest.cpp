// Object lifetimes, dictionaries, notations, numbers, UTF-8 and failed checks.
#include <limits>

#include "engine/core/Dictionary.h"
#include "engine/core/Saturate.h"
#include "engine/core/Values.h"
#include "tests/support/EngineTest.h"

using namespace engine;

using Core = EngineTest;

// One string is held by nothing but a WeakPtr and the other by a RefPtr, so the two show which
// kind of pointer keeps an object alive.
TEST_F(Core, AnObjectLivesUntilItsLastHolderLetsGo) {
    // No holder takes "a", yet it is still there at the first check: a created object survives
    // until a frame has passed, which gives its creator time to store it.
    const WeakPtr<String> unkept = String::create("a");
    RefPtr<String> holder = String::create("b");
    const WeakPtr<String> kept = holder;
    EXPECT_TRUE(unkept);

    pass(kFrame);
    EXPECT_FALSE(unkept);
    EXPECT_EQ(kept->value(), "b");

    // No frame is passed here: once the frame of its creation is over, "b" goes in the same moment
    // as its last holder.
    holder.reset();
    EXPECT_FALSE(kept);
}

TEST_F(Core, ADictionaryKeepsInsertionOrderWhetherSmallOrIndexed) {
    for (const int count : {5, 100}) {
        auto* dictionary = Dictionary::create();
        // Keys go in from the highest down, so that insertion order differs from ascending order
        // and begin() must give count, not 1.
        for (int key = count; key > 0; --key) dictionary->set(key, Integer::create(key));
        // Setting a key again replaces the value where it stands: begin() is still this key and
        // the size does not grow.
        dictionary->set(count, Integer::create(-1));
        // A number and its decimal text are one key, so "3" removes what was set as 3. For count 5
        // the keys left are 5, 4, 2 and 1, hence a size of 4.
        dictionary->remove("3");

        EXPECT_EQ(dictionary->size(), count - 1u);
        EXPECT_EQ(dictionary->begin()->key, std::to_string(count));
        EXPECT_EQ(dictionary->get<Integer>(count)->value(), -1);
        EXPECT_EQ(dictionary->get<Integer>(2)->value(), 2);
        EXPECT_EQ(dictionary->get(3), nullptr);
        // The entry exists but holds an Integer; asking for another type gives null.
        EXPECT_EQ(dictionary->get<String>(2), nullptr);
    }
}

TEST_F(Core, NotationsReadBackAndAnythingElseIsZero) {
    const Rect rect{1.5f, -2, 30, 40};
    EXPECT_EQ(rectFromString(toString(rect)), rect);
    EXPECT_EQ(pointFromString(" { 3 , -4.25 } "), Point(3, -4.25f));
    for (const char* damaged : {"", "{", "{1}", "1,2", "{1,2"}) EXPECT_EQ(pointFromString(damaged), Point()) << damaged;
}

TEST_F(Core, NumbersAreReadFromTheFrontAndSaturate) {
    EXPECT_EQ(parseInt(" +12px"), 12);
    EXPECT_EQ(parseInt("x"), 0);
    // One sign is accepted at most, so the second stops the reading before any digit.
    EXPECT_EQ(parseInt("+-5"), 0);
    EXPECT_EQ(parseInt("-99999999999999999999999"), std::numeric_limits<int>::min());
    EXPECT_EQ(parseDouble("2.5e1,"), 25);
    EXPECT_EQ(format("%300s", "x").size(), 300u);
}

TEST_F(Core, SumsAndDifferencesStopAtTheLimitsAndAreExactWithin) {
    constexpr int kMost = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    const struct {
        int value;
        int other;
        int sum;
        int difference;
    } cases[] = {
        {kMost, 1, kMost, kMost - 1},    {kMost - 1, 1, kMost, kMost - 2}, {kLeast, -1, kLeast, kLeast + 1},
        {kLeast, 1, kLeast + 1, kLeast}, {0, kLeast, kLeast, kMost},       {-1, kLeast, kLeast, kMost},
        {kMost, kLeast, -1, kMost},      {kLeast, kMost, -1, kLeast},      {200, -50, 150, 250},
    };
    // The rows lie on both sides of each limit. 0 - kLeast would be one more than kMost and stops
    // there, while -1 - kLeast is exactly kMost and needs no cutting.
    for (const auto& [value, other, sum, difference] : cases) {
        EXPECT_EQ(saturatedSum(value, other), sum) << value << " + " << other;
        EXPECT_EQ(saturatedDifference(value, other), difference) << value << " - " << other;
    }
}

TEST_F(Core, Utf8RoundTripsAndDamageBecomesTheReplacementCharacter) {
    EXPECT_EQ(decodeUtf8("aé点😀"), U"aé点😀");
    EXPECT_EQ(encodeUtf8(U"aé点😀"), "aé点😀");
    // C0 80 is an overlong form of zero and becomes one replacement, not two. E7 82 lacks the
    // third byte of its character and also gives one. The z between them survives.
    EXPECT_EQ(decodeUtf8("\xC0\x80z\xE7\x82"), U"\uFFFDz\uFFFD");
}

TEST_F(Core, AFailedCheckIsLoggedAndTheProgramGoesOn) {
    EXPECT_FALSE(check(false, "two and two"));
    EXPECT_EQ(logged("assertion failed: two and two"), 1);
}
