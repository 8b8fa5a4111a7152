// What the fuzzer is given to read: a corpus folder, into which it sows its seeds, or the file of one input.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/services/TemporaryFolder.h"
#include "tests/support/FileEntry.h"
#include "tools/fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

// The list has to hold a target of this name, because the result of the search is dereferenced as
// it comes.
const FuzzTarget& countsTarget() {
    const auto targets = fuzzTargets();
    return *std::ranges::find(targets, std::string_view("counts"), &FuzzTarget::name);
}

// Read in binary so that the comparison is byte for byte. A file that cannot be opened gives an
// empty string, which then differs from a seed with content.
std::string bytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(FuzzInput, AFolderGetsTheSeedsAndAFileIsLeftToBeRead) {
    const FuzzBench bench(countsTarget());
    const std::vector<std::string> seeds = bench.seeds();
    const engine::TemporaryFolder scratch;
    const std::string corpus = scratch.path() + "counts";
    fs::create_directory(corpus);

    EXPECT_EQ(bench.prepareInput(corpus), std::nullopt);
    // The count catches files beyond the seeds, which the loop below would not notice.
    ASSERT_EQ(std::distance(fs::directory_iterator(corpus), {}), std::ssize(seeds));
    for (std::size_t seed = 0; seed < seeds.size(); ++seed)
        EXPECT_EQ(bytesOf(corpus + "/seed-" + std::to_string(seed + 1)), seeds[seed]);

    // One of the sown files gets new content, so sowing over it again would show.
    const std::string input = corpus + "/seed-2";
    FileEntry("a finding").layAt(input);
    EXPECT_EQ(bench.prepareInput(input), std::nullopt);
    EXPECT_EQ(bytesOf(input), "a finding");
}

TEST(FuzzInput, APathThatIsNeitherIsRefusedWithWhyAndLeftAsItWas) {
    const FuzzBench bench(countsTarget());
    const engine::TemporaryFolder scratch;
    const std::string link = scratch.path() + "seed-2";
    FileEntry(FileEntry::Kind::LinkToNothing).layAt(link);
    const struct {
        std::string path;
        const char* why;
    } cases[] = {
        {scratch.path() + "corpus/counts/seed-2", "is not there"},
        {link, "is not there"},
        {"/dev/null", "is neither a file nor a folder"},
    };
    for (const auto& each : cases) {
        // symlink_status looks at the link and not at what it points to. A dangling link is
        // therefore a symlink here, and a file or folder put in its place would change the type.
        const fs::file_type before = fs::symlink_status(each.path).type();
        EXPECT_THAT(bench.prepareInput(each.path), testing::Optional(each.path + " " + each.why));
        EXPECT_EQ(fs::symlink_status(each.path).type(), before) << each.path;
    }
    // The loop looks at the full path alone; this catches a parent folder made on the way to it.
    EXPECT_FALSE(fs::exists(scratch.path() + "corpus")) << "a path that is not there is not made a folder";
}

}  // namespace
