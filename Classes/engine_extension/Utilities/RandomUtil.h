/// Draws whose integer ranges include their upper bound, and whose float ranges leave it out.
#pragma once

#include <algorithm>
#include <cmath>

#include "ZTKit/Data/ZTRandomHelper.h"

// The float draws all scale randomPercent, and the integer ones all pass through randomRangeInt,
// so each bound rule is kept in one place.
class RandomUtil {
public:
    // Remainders 5 to 9 of the ten give true.
    static bool alternative() { return zentar::ZTRandomHelper::draw() % 10 > 4; }
    // A draw of 1 is lowered to the next smaller float.
    static float randomPercent() { return std::min(zentar::ZTRandomHelper::random0_1(), std::nextafter(1.f, 0.f)); }
    static float randomFloat(float limit) { return randomPercent() * limit; }
    static float randomRangeFloat(float low, float high) { return low + randomFloat(high - low); }
    static float randomRoundFloat(float centre, float radius) {
        return randomRangeFloat(centre - radius, centre + radius);
    }
    static int randomInt(int most) { return randomRangeInt(0, most); }
    // The helper's upper bound is exclusive, so `high` must stay below the largest int.
    static int randomRangeInt(int low, int high) { return zentar::ZTRandomHelper::randomIntBetween(low, high + 1); }
    static int randomRoundInt(int centre, int radius) { return randomRangeInt(centre - radius, centre + radius); }
};
