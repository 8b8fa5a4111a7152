// Files, property lists, notifications and sounds.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "engine/services/Audio.h"
#include "engine/services/FileSystem.h"
#include "engine/services/NotificationCenter.h"
#include "engine/services/PropertyList.h"
#include "tests/support/DiskRoom.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FileEntry.h"
#include "tests/support/PeakMemory.h"

using namespace engine;

using Services = EngineTest;

// A name is tried under each search path in the order given and then under the root. A path that
// holds no such file is passed over and ends nothing.
TEST_F(Services, TheEarlierSearchPathWinsAndTheRootComesLast) {
    auto& files = shared<FileSystem>();
    writeAsset("x", "root");
    writeAsset("a/x", "a");
    writeAsset("b/x", "b");
    EXPECT_EQ(files.readFile("x"), "root");
    // The folder "missing" has no x, so the lookup goes on to b, which stands before a in this
    // list although a was written first.
    files.setSearchPaths({"missing", "b", "a"});
    EXPECT_EQ(files.readFile("x"), "b");
    // Writing a/x made "a" a folder under the root, and a folder gives nullopt, not an empty
    // string.
    EXPECT_EQ(files.readFile("a"), std::nullopt);
}

TEST_F(Services, AnythingUnderANameIsPresentButOnlyAFileExists) {
    using enum FileEntry::Kind;
    auto& files = shared<FileSystem>();
    const std::string path = files.getWritablePath() + "entry";
    // Each case is the entry, then what exists() and what isPresent() must say. They differ for a
    // folder and for a link with no target: both take up the name, but neither can be read as a
    // file.
    const std::tuple<FileEntry, bool, bool> cases[] = {
        {{}, false, false},    {"bytes", true, true},        {{LinkToFile, "bytes"}, true, true},
        {Folder, false, true}, {LinkToNothing, false, true},
    };
    for (const auto& [entry, exists, present] : cases) {
        // The cases share one path, so laying an entry has to replace whatever the case before
        // left there.
        entry.layAt(path);
        EXPECT_EQ(std::pair(files.exists(path), files.isPresent(path)), std::pair(exists, present));
    }
    // An asset is looked for along the search paths in the same way.
    files.setSearchPaths({"a"});
    // The parent of the written file is the folder a/x. With "a" as search path the name "x" leads
    // to that folder, so exists() is false while entryPathFor() still gives its path.
    const std::string folder = std::filesystem::path(writeAsset("a/x/y", "")).parent_path();
    EXPECT_EQ(std::pair(files.exists("x"), files.entryPathFor("x")), std::pair(false, std::optional(folder)));
}

TEST_F(Services, AWriteThatFailsLeavesTheOldFileAndNothingBesideIt) {
    const std::string path = shared<FileSystem>().getWritablePath() + "save";
    ASSERT_TRUE(FileSystem::writeFile(path, "old"));
    {
        // Writes find no room while this object lives. The inner scope ends it before the old file
        // is read back.
        const DiskRoom full(0);
        EXPECT_FALSE(FileSystem::writeFile(path, "new"));
    }
    EXPECT_EQ(shared<FileSystem>().readFile(path), "old");
    const std::filesystem::directory_iterator entries(shared<FileSystem>().getWritablePath());
    // The one entry is "save" itself. A partly written file left under another name would make the
    // count 2, which also means that the folder must start empty.
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 1);
}

TEST_F(Services, TwoProcessesWritingOneFileAtOnceLeaveTheOnesBytesOrTheOthersWhole) {
    constexpr int kWrites = 40;
    // That is 262,144 bytes of a single letter, so a file that is cut short or mixed from both
    // writers equals neither text.
    constexpr std::size_t kBytes = 1 << 18;
    const std::string path = shared<FileSystem>().getWritablePath() + "save";
    const std::string ours(kBytes, 'a');
    const std::string theirs(kBytes, 'b');
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    // The child only writes. It has to leave through _exit, as returning would carry on with the
    // rest of the test program in a second process and exit() would run the handlers it inherited.
    if (other == 0) {
        bool written = true;
        // The write stands first in the condition, so a failed write is remembered but does not
        // stop the ones after it. In the other order the competition would end at the first
        // failure.
        for (int i = 0; i < kWrites; ++i) written = FileSystem::writeFile(path, theirs) && written;
        ::_exit(written ? 0 : 1);
    }
    for (int i = 0; i < kWrites; ++i) {
        EXPECT_TRUE(FileSystem::writeFile(path, ours));
        // Either process may have written last by now, so both texts are right, but the file must
        // be there and be whole at any moment.
        const auto read = shared<FileSystem>().readFile(path);
        EXPECT_TRUE(read == ours || read == theirs) << "after write " << i;
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    // A status of 0 means a normal exit with code 0. A child ended by a signal gives another
    // value, so a crash is caught here too.
    EXPECT_EQ(status, 0) << "every write of the other process succeeded";
}

TEST_F(Services, AFileBeyondTheBoundIsDamagedAndNotRead) {
    using enum FileEntry::Kind;
    auto& files = shared<FileSystem>();
    const std::string path = files.getWritablePath() + "large";
    // Compared, not printed, as a failure would print them whole.
    const std::string atBound(FileSystem::kLargestFileBytes, 'x');
    // The bound itself is still allowed: a file of exactly kLargestFileBytes is read whole and
    // logs nothing.
    EXPECT_TRUE(files.readFile(writeAsset("large", atBound)) == atBound);
    EXPECT_EQ(logged("damaged file"), 0);

    // The first entry is one byte over the bound.
    for (const FileEntry& entry : {FileEntry(atBound + "x"), FileEntry(Oversized, "x")}) {
        entry.layAt(path);
        EXPECT_FALSE(files.readFile(path).has_value());
        // The size of the file decides, not the number of bytes asked for, so a request for one
        // byte is refused as well.
        EXPECT_FALSE(files.readFile(path, 1).has_value()) << "however little is asked for";
    }
    // Two entries, each read twice, give four lines: a refusal is logged each time it happens.
    EXPECT_EQ(logged("damaged file " + path), 4);
}

TEST_F(Services, AReadThatCannotHaveTheMemoryFailsAndTheProgramGoesOn) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer ends the program on an allocation that fails";
#endif
    const std::string path = writeAsset("large", std::string(FileSystem::kLargestFileBytes, 'x'));
    // In this style the death test runs in a freshly started process, so the memory limit below
    // never touches the process that runs the other tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto readWithLittleMemory = [&path] {
        // Room for the small allocations of a read, and not for the file.
        const rlim_t room = PeakMemory::mappedBytes() + FileSystem::kLargestFileBytes / 4;
        // The limit is on address space: what is mapped already plus a quarter of the file's size.
        // It has to be measured in the child just before the read, or the room would not fit that
        // process.
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_AS, &limit);
        // Code 0 stands for a read that returned nothing and 1 for one that succeeded. An
        // exception that nobody catches would abort the child and fail the expectation too.
        std::exit(shared<FileSystem>().readFile(path) ? 1 : 0);
    };
    EXPECT_EXIT(readWithLittleMemory(), testing::ExitedWithCode(0), "");
}

TEST_F(Services, APropertyListReadsBackWithStringLeavesInOrder) {
    auto* written = Dictionary::create();
    // The value has markup characters, a character outside ASCII and spaces at both ends, so it
    // survives only if escaping, encoding and white space are all kept.
    written->setString("z", " <点> & ");
    written->setString("blank", " ");
    written->set("a",
                 Array::create({Integer::create(-3), Double::create(0.5), Bool::create(true), Dictionary::create()}));
    const std::string path = shared<FileSystem>().getWritablePath() + "list.plist";
    ASSERT_TRUE(plist::write(*written, path));

    const Dictionary* read = plist::readDictionary(path);
    ASSERT_TRUE(read);
    // "z" was set first and must come first again; a list sorted by key would begin with "a".
    EXPECT_EQ(read->begin()->key, "z");
    EXPECT_EQ(read->getString("z"), " <点> & ");
    EXPECT_EQ(read->getString("blank"), " ");
    const auto* items = read->get<Array>("a");
    // Numbers and truth values come back as String objects and are converted when asked for, so a
    // caller must not expect an Integer, Double or Bool after reading.
    EXPECT_EQ(items->get<String>(0)->intValue(), -3);
    EXPECT_EQ(items->get<String>(1)->doubleValue(), 0.5);
    EXPECT_TRUE(items->get<String>(2)->boolValue());
    EXPECT_TRUE(items->get<Dictionary>(3));
}

TEST_F(Services, ADamagedPropertyListIsRefusedWithALine) {
    std::string deep = "<plist><dict><key>a</key>";
    // The tags are balanced, so the text is well formed and only its depth can be the reason to
    // refuse it.
    for (int i = 0; i < 5000; ++i) deep += "<array>";
    for (int i = 0; i < 5000; ++i) deep += "</array>";
    // In order: an empty file, one cut off inside a value, a key without a value, a value where a
    // key belongs, a root that is no dictionary, and arrays nested 5000 deep.
    const std::vector<std::string> damaged{"",
                                           "<plist><dict><key>a</key><string>b",
                                           "<plist><dict><key>a</key></dict></plist>",
                                           "<plist><dict><string>a</string><string>b</string></dict></plist>",
                                           "<plist><array/></plist>",
                                           deep + "</dict></plist>"};
    for (const std::string& xml : damaged) EXPECT_FALSE(plist::readDictionary(writeAsset("list.plist", xml))) << xml;
    // Each refusal writes one line, neither none nor several.
    EXPECT_EQ(logged("damaged property list"), std::ssize(damaged));
}

// Observers may be added, removed or destroyed while a post is under way. The first observer does
// all three, and the string records who was still called.
TEST_F(Services, ObserversAreCalledInOrderOnceEachWhileTheyLive) {
    auto& centre = shared<NotificationCenter>();
    std::string heard;
    Object first, removed, added, last;
    // This one is held by a reference so that the callback can destroy it during the post; the
    // others live on the stack until the test ends.
    auto gone = RefPtr<Object>::make();
    centre.addObserver(&first, "news", [&] {
        heard += 'f';
        centre.removeAllObservers(&removed);
        centre.addObserver(&added, "news", [&] { heard += 'a'; });
        gone.reset();
    });
    centre.addObserver(&removed, "news", [&] { heard += 'r'; });
    centre.addObserver(gone, "news", [&] { heard += 'g'; });
    // The same object and name are registered twice but must be heard once for each post.
    for (int i = 0; i < 2; ++i) centre.addObserver(&last, "news", [&](Object* object) { heard += object ? 'L' : 'l'; });

    centre.post("news", &first);
    centre.post("other");
    centre.post("news");
    // The first post gives "fL": r was removed, g has died, and a was added too late for a post
    // already running. "other" has no observers. The last post gives "fla", with a small l for the
    // null object and a after l, as it was registered later.
    EXPECT_EQ(heard, "fLfla");
}

TEST_F(Services, MissingAndDamagedSoundsAreLoggedAndPlayNothing) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto& audio = shared<Audio>();
    ASSERT_TRUE(audio.openDevice());
    EXPECT_EQ(audio.playEffect("absent.wav"), 0u);
    audio.playMusic("absent.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    // The effect and the music each log their own line, and the shared beginning "absent" matches
    // both.
    EXPECT_EQ(logged("missing asset: absent"), 2);

    writeAsset("noise.wav", "not a sound");
    for (int i = 0; i < 2; ++i) audio.playEffect("noise.wav");
    // The damaged file is played twice but reported once, unlike files that are too large, where
    // each read logs again.
    EXPECT_EQ(logged("damaged sound"), 1);
}
