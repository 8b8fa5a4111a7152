// Saving while the disk fails at each step, and while the process is killed at random.
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <random>

#include "Model/GameData/Player/DataSource.h"
#include "tests/support/EngineTest.h"

namespace {

/// The system calls that go well before the disk fails; negative while it is sound.
int callsBeforeFailure = -1;
bool staysBroken = false;

bool diskFails() {
    if (callsBeforeFailure != 0) {
        if (callsBeforeFailure > 0) --callsBeforeFailure;
        return false;
    }
    if (!staysBroken) callsBeforeFailure = -1;
    errno = ENOSPC;
    return true;
}

}  // namespace

// The linker sends the game's calls here; see CMakeLists.txt.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
int __real_open(const char* path, int flags, mode_t mode);
ssize_t __real_write(int file, const void* bytes, size_t count);
int __real_fsync(int file);
int __real_close(int file);
int __real_rename(const char* from, const char* to);

int __wrap_open(const char* path, int flags, mode_t mode) {
    return diskFails() ? -1 : __real_open(path, flags, mode);
}
/// While it is watched it writes in pieces, so that a failure can leave half a file.
ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    constexpr size_t kPiece = 1024;
    return diskFails() ? -1 : __real_write(file, bytes, callsBeforeFailure < 0 ? count : std::min(count, kPiece));
}
int __wrap_fsync(int file) {
    return diskFails() ? -1 : __real_fsync(file);
}
int __wrap_close(int file) {
    const int result = __real_close(file);
    return diskFails() ? -1 : result;
}
int __wrap_rename(const char* from, const char* to) {
    return diskFails() ? -1 : __real_rename(from, to);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

/// Progress is a number that stands in two records, so that a mixture of two saves would show.
class InterruptedSave : public EngineTest {
protected:
    static void saveProgress(int progress) {
        appInfo().setPlayGameTimes(progress);
        gameUser().setTotalCoins(progress);
        DataSource::saveDataSource();
    }

    int progressAtNextStart() {
        restart();
        EXPECT_EQ(gameUser().getTotalCoins(), appInfo().getPlayGameTimes());
        return gameUser().getTotalCoins();
    }
};

TEST_F(InterruptedSave, AFailureAtAnyStepLeavesTheOldProgressOrTheNew) {
    for (const bool lasting : {false, true}) {
        std::set<int> outcomes;
        for (int step = 0, unusedCalls = 0; unusedCalls <= 0; ++step) {
            saveProgress(1);
            staysBroken = lasting;
            callsBeforeFailure = step;
            saveProgress(2);
            unusedCalls = std::exchange(callsBeforeFailure, -1);
            outcomes.insert(progressAtNextStart());
        }
        EXPECT_EQ(outcomes, (std::set{1, 2}));
    }
}

TEST_F(InterruptedSave, AKillAtAnyMomentLeavesTheOldProgressOrTheNew) {
    constexpr int kKills = 100;
    constexpr int kLongestLifeMicroseconds = 10'000;
    using Counter = std::atomic<int>;
    void* page = mmap(nullptr, sizeof(Counter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    Counter& beingSaved = *std::construct_at(static_cast<Counter*>(page));

    std::random_device random;
    int progress = 1;
    saveProgress(progress);
    for (int kills = 0; kills < kKills; ++kills) {
        beingSaved = progress;
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        if (game == 0)
            for (;;) saveProgress(++beingSaved);

        while (beingSaved == progress) usleep(100);
        usleep(random() % kLongestLifeMicroseconds);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);

        progress = progressAtNextStart();
        ASSERT_TRUE(progress == beingSaved || progress == beingSaved - 1) << progress << " while saving " << beingSaved;
    }
    munmap(page, sizeof(Counter));
}

}  // namespace
