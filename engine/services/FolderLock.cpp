#include "engine/services/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace engine {
namespace {

constexpr const char* kLockFileName = "lumentide.lock";

}  // namespace

FolderLock::FolderLock(const std::string& folder) {
    // Read-only, so that a lock file that somebody made read-only still bears the lock; and never through a link, which
    // would make the file wherever it pointed. The descriptor is not handed on to programs that the holder starts, so
    // that a browser that it opened does not keep the next holder out.
    const auto path = std::filesystem::path(folder) / kLockFileName;
    const int file = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) return;
    int locked = 0;
    while ((locked = ::flock(file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) {
        m_file = file;
        return;
    }
    m_heldElsewhere = errno == EWOULDBLOCK;
    ::close(file);
}

FolderLock::~FolderLock() {
    // The file stays: one removed while a new holder opens it would let two hold locks on two different files.
    if (m_file >= 0) ::close(m_file);
}

}  // namespace engine
