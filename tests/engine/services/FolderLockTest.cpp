// One holder of a folder at a time, and the folder free again however the holder ends.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/services/FolderLock.h"
#include "engine/services/TemporaryFolder.h"
#include "tests/support/PermissionsBind.h"

using namespace engine;

namespace {

enum class End { Return, ExitInsideACallBack, Terminate, Kill };

/// A process that holds the folder's lock until it is told to end, and then ends in that way.
class Holder {
public:
    Holder(const std::string& folder, End end) {
        // The child reports through the first pipe whether it has the lock, and the parent tells
        // it to end by closing the second.
        int ready[2];
        int told[2];
        if (::pipe(ready) != 0 || ::pipe(told) != 0) return;
        // If no child can be made, the code goes on as the parent, finds the pipe closed at the
        // other side and leaves m_held false.
        m_id = ::fork();
        if (m_id == 0) {
            ::close(ready[0]);
            ::close(told[1]);
            // Does not come back, so the child never runs the parent's half or the rest of the
            // tests.
            holdAndEnd(folder, end, ready[1], told[0]);
        }
        ::close(ready[1]);
        ::close(told[0]);
        m_told = told[1];
        char held = 0;
        // Waits until the child has tried the lock. The parent has closed its own writing end, so
        // a child that dies early gives an end of file here and not an endless wait.
        m_held = ::read(ready[0], &held, 1) == 1 && held == 1;
        ::close(ready[0]);
    }

    bool holds() const { return m_held; }

    /// Whether it ended in the way that it was told.
    bool end(End end) {
        // The other two ends need no signal: closing the pipe lets the child's read return, and it
        // then leaves by itself.
        if (end == End::Terminate || end == End::Kill) ::kill(m_id, end == End::Kill ? SIGKILL : SIGTERM);
        ::close(m_told);
        int status = 0;
        // Once this returns the process is gone, so the lock can be tried straight away without a
        // race.
        if (::waitpid(m_id, &status, 0) != m_id) return false;
        // Death by the signal itself is required. A handler that tidied up and then exited
        // normally would not pass.
        if (end == End::Terminate) return WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM;
        if (end == End::Kill) return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    [[noreturn]] static void holdAndEnd(const std::string& folder, End end, int ready, int told) {
        // The lock is not let go on the way out: the end itself has to.
        auto* lock = new FolderLock(folder);
        const char held = lock->isHeld() ? 1 : 0;
        (void)!::write(ready, &held, 1);
        // Blocks until the parent closes its end. The child has closed its own copy of that end,
        // without which the read would never return.
        char ignored = 0;
        (void)!::read(told, &ignored, 1);
        // exit() runs the handlers and static destructors while the call through the function
        // object is still on the stack; _exit() below skips them. For a signal the child waits in
        // pause(), and leaves with 1 if it ever returns from there.
        if (end == End::ExitInsideACallBack) std::function<void()>([] { std::exit(0); })();
        if (end == End::Return) ::_exit(0);
        ::pause();
        ::_exit(1);
    }

    pid_t m_id = -1;
    int m_told = -1;
    bool m_held = false;
};

}  // namespace

TEST(FolderLock, AHolderKeepsOthersOutUntilItEndsHoweverItEnds) {
    const TemporaryFolder folder;
    // The rounds share one folder, so each holder also has to cope with what the one before it
    // left behind.
    for (const End end : {End::Return, End::ExitInsideACallBack, End::Terminate, End::Kill}) {
        SCOPED_TRACE(static_cast<int>(end));
        Holder holder(folder.path(), end);
        ASSERT_TRUE(holder.holds());
        {
            const FolderLock second(folder.path());
            EXPECT_FALSE(second.isHeld());
            EXPECT_TRUE(second.isHeldElsewhere());
        }
        ASSERT_TRUE(holder.end(end));
        EXPECT_TRUE(FolderLock(folder.path()).isHeld());
    }
}

TEST(FolderLock, IsLetGoWithTheObjectAndLeavesItsEmptyFile) {
    const TemporaryFolder folder;
    {
        const FolderLock first(folder.path());
        ASSERT_TRUE(first.isHeld());
        // The temporary object fails to get the lock and is destroyed at once, which must not
        // release the lock of the first.
        EXPECT_TRUE(FolderLock(folder.path()).isHeldElsewhere()) << "a second holder in the same process";
    }
    EXPECT_TRUE(FolderLock(folder.path()).isHeld());
    const std::filesystem::directory_iterator entries(folder.path());
    ASSERT_EQ(std::distance(begin(entries), end(entries)), 1);
    // A new iterator is needed, because copies of a directory iterator share their position and
    // the count above has used up the other one.
    EXPECT_EQ(std::filesystem::file_size(begin(std::filesystem::directory_iterator(folder.path()))->path()), 0U);
}

TEST(FolderLock, AFolderThatCannotBearOneIsNotHeldByAnother) {
    const TemporaryFolder folder;
    const PermissionsBind bound;
    // The owner may list the folder but not write to it, so no lock file can be created in it.
    // That failure must not look like a lock held by someone else.
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const FolderLock lock(folder.path());
    EXPECT_FALSE(lock.isHeld());
    EXPECT_FALSE(lock.isHeldElsewhere());
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
}
