/*
 * Draws floats from a single generator, seeded from the shared clock on the first draw and
 * discarded when the shared instances are reset.
 */
#include "engine/core/Random.h"

#include <random>

#include "engine/core/Shared.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

struct Generator {
    std::minstd_rand next{shared<Clock>().randomSeed()};
};

}  // namespace

float randomBetween(float low, float high) {
    const float unit = static_cast<float>(shared<Generator>().next()) / static_cast<float>(std::minstd_rand::max());
    return low + (high - low) * unit;
}

}  // namespace engine
