/// Keeps a folder to one process at a time: the system lets the lock go however the process that holds it ends.
#pragma once

#include <string>

namespace engine {

class FolderLock {
public:
    /// Takes the lock at once, or finds it held. The file that bears it stays in the folder between runs.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False when another holder has the folder, and also when the folder cannot bear a lock, as when it cannot be
    /// written: `isHeldElsewhere` tells the two apart.
    bool isHeld() const { return m_file >= 0; }
    bool isHeldElsewhere() const { return m_heldElsewhere; }

private:
    int m_file = -1;
    bool m_heldElsewhere = false;
};

}  // namespace engine
