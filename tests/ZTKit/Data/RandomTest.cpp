// The ranges of the random helpers, and a run repeated from its seed.
#include <set>

#include "ZTKit/Data/ZTRandomHelper.h"
#include "tests/support/EngineTest.h"

using namespace zentar;

namespace {

using Random = EngineTest;

// With the three or four outcomes expected here, 200 even draws leave practically no chance of
// missing one, so the whole set can be compared.
std::set<int> outcomesOf(int (*draw)(int, int), int a, int b) {
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(draw(a, b));
    return seen;
}

TEST_F(Random, AnIntegerRangeLeavesOutItsUpperBound) {
    // The bounds may come in either order, and equal bounds give that one value.
    EXPECT_EQ(outcomesOf(ZTRandomHelper::randomIntBetween, 5, 2), (std::set{2, 3, 4}));
    EXPECT_EQ(outcomesOf(ZTRandomHelper::randomIntBetween, 0, -3), (std::set{-3, -2, -1}));
    EXPECT_EQ(outcomesOf(ZTRandomHelper::randomIntBetween, 3, 3), std::set{3});
    // Here the arguments are a centre and a reach: 10 and 2 run from 8 up to, but not including,
    // 12.
    EXPECT_EQ(outcomesOf(ZTRandomHelper::randomIntRange, 10, 2), (std::set{8, 9, 10, 11}));
}

TEST_F(Random, ARunRepeatsFromItsSeedAndOnlyRealDrawsMoveIt) {
    const long first = ZTRandomHelper::draw();
    restart();
    // Equal bounds leave nothing to choose, so this must not use up a draw.
    EXPECT_EQ(ZTRandomHelper::randomFloatBetween(2, 2), 2);
    {
        // Draws made while the detour lives come from its own seed; when it ends, the main run
        // continues where it was.
        const ZTRandomHelper::Detour detour(99);
        EXPECT_NE(ZTRandomHelper::draw(), first);
    }
    EXPECT_EQ(ZTRandomHelper::draw(), first);
}

}  // namespace
