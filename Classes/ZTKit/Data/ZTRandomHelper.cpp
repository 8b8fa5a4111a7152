/*
 * Keeps one shared 48-bit generator state and derives every kind of random value from its draws.
 * Integers and floats both go through draw(), so each call that draws moves the same sequence on,
 * and a Detour swaps that state out and back.
 */
#include "ZTKit/Data/ZTRandomHelper.h"

#include <algorithm>
#include <cstdlib>

#include "engine/time/Clock.h"

using namespace engine;

namespace zentar {
namespace {

/// The state that `srand48` would set.
ZTRandomHelper::State seeded(std::uint32_t seed) {
    // The low word comes first: seed 0x12345678 gives {0x330E, 0x5678, 0x1234}.
    return {0x330E, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

struct Generator {
    ZTRandomHelper::State state = seeded(shared<Clock>().randomSeed());
};

}  // namespace

void ZTRandomHelper::initialize() {
    // The first use creates the generator and so reads the clock's seed; later calls change
    // nothing.
    shared<Generator>();
}

long ZTRandomHelper::draw() {
    return ::nrand48(shared<Generator>().state.data());
}

float ZTRandomHelper::random0_1() {
    // The largest draws round up to 2^31 as a float, so the result can be exactly 1.
    return static_cast<float>(draw()) * 0x1p-31f;
}

int ZTRandomHelper::randomIntBetween(int a, int b) {
    // Equal bounds would make the remainder below a division by zero. No draw is used up here.
    if (a == b) return a;
    // Bounds 5 and 2 give a width of 3, so the remainder 0 to 2 lands on 2, 3 or 4.
    return static_cast<int>(std::min(a, b) + draw() % std::abs(static_cast<long>(a) - b));
}

float ZTRandomHelper::randomFloatBetween(float a, float b) {
    if (a == b) return a;
    return std::min(a, b) + random0_1() * std::abs(a - b);
}

// The old state is saved in the same step that installs the new one. Nested detours must end in
// reverse order, or an outer state is restored too early.
ZTRandomHelper::Detour::Detour(std::uint32_t seed) : m_resume(std::exchange(shared<Generator>().state, seeded(seed))) {}

ZTRandomHelper::Detour::~Detour() {
    shared<Generator>().state = m_resume;
}

}  // namespace zentar
