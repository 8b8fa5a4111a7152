// Each reader of outside input, given its seeds and damaged copies of them.
#include <gtest/gtest.h>

#include <random>

#include "tools/fuzz/FuzzTargets.h"

// Stands outside the unnamed namespace because googletest finds it by the namespace of its
// argument.
void PrintTo(const FuzzTarget& target, std::ostream* out) {
    *out << target.name;
}

namespace {

constexpr int kMutants = 300;
constexpr std::string_view kAwkwardWords[] = {"-1", "2147483647", "-2147483648", "1e308", "nan", "81",
                                              "{",  "]",          "\"",          "null",  "../"};

// Makes one of five changes to a copy. The bytes must not be empty, since their size is the
// divisor for the position.
std::string mutate(std::string bytes, std::mt19937& random) {
    const std::size_t at = random() % bytes.size();
    // The first digit at or after the position. With none left, npos is cut down to the last byte:
    // "a1b" from position 2 gives 2.
    const std::size_t digit = std::min(bytes.find_first_of("0123456789", at), bytes.size() - 1);
    switch (random() % 5) {
        case 0: bytes[at] = static_cast<char>(random()); return bytes;
        // A length that runs past the end is cut off there by erase, as it is by substr below.
        case 1: return bytes.erase(at, random() % 40);
        case 2: return bytes.insert(at, bytes.substr(random() % bytes.size(), random() % 40));
        case 3: return bytes.replace(digit, 1, std::to_string(random() % 24));
        default: return bytes.replace(digit, 1, kAwkwardWords[random() % std::size(kAwkwardWords)]);
    }
}

/// The short form of tools/fuzz/run.sh, without its guidance; it finds most under the sanitizers.
class Mutation : public testing::TestWithParam<FuzzTarget> {};

TEST_P(Mutation, SoundInputsAreAcceptedAndDamagedOnesDoNoHarm) {
    const FuzzBench bench(GetParam());
    const std::vector<std::string> seeds = bench.seeds();
    ASSERT_FALSE(seeds.empty()) << "a reader without seeds tests nothing";
    for (const std::string& seed : seeds) EXPECT_TRUE(bench.read(seed));

    // A fixed seed gives the same run of random numbers each time, so a failure can be repeated.
    std::mt19937 random(1);
    int refused = 0;
    for (int mutant = 0; mutant < kMutants; ++mutant)
        refused += !bench.read(mutate(seeds[mutant % seeds.size()], random));
    // Damaged input may still be accepted, but a reader that refused none of it would not be
    // checking.
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Readers, Mutation, testing::ValuesIn(fuzzTargets().begin(), fuzzTargets().end()));

}  // namespace
