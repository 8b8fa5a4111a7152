/// The game's one source of chance: the standard 48-bit generator, seeded once from the clock.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zentar {

/// Bounds may come in either order. An integer range leaves out its upper bound; a float range includes both.
class ZTRandomHelper {
public:
    using State = std::array<unsigned short, 3>;

    static void initialize();
    /// The next draw, from 0 to 2^31 - 1.
    static long draw();

    static float random0_1();
    static bool randomBool() { return random0_1() >= 0.5f; }
    static float randomPercent() { return random0_1() * 100; }
    static int randomIntBetween(int a, int b);
    static int randomIntRange(int center, int spread) { return randomIntBetween(center - spread, center + spread); }
    static int randomInt(int n) { return randomIntBetween(0, n); }
    static float randomFloatBetween(float a, float b);
    static float randomFloatRange(float center, float spread) {
        return randomFloatBetween(center - spread, center + spread);
    }
    static float randomFloat(float x) { return randomFloatBetween(0, x); }

    /// One element of a list that is not empty.
    template <class T>
    static T randomElement(const std::vector<T>& list) {
        return list[static_cast<std::size_t>(randomInt(static_cast<int>(list.size())))];
    }

    /// While it lives the draws come from another seed, and afterwards go on as if none had been made.
    class Detour {
    public:
        explicit Detour(std::uint32_t seed);
        Detour(const Detour&) = delete;
        Detour& operator=(const Detour&) = delete;
        ~Detour();

    private:
        State m_resume;
    };
};

}  // namespace zentar
