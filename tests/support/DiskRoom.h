/// While it lives, no file of the process can grow beyond a number of bytes, as on a disk with only that much room
/// left: a write past it fails as a write to a full disk does, and small files are still written.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstddef>

class DiskRoom {
public:
    explicit DiskRoom(std::size_t bytes);
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;
    ~DiskRoom();

private:
    rlimit m_held{};
    struct sigaction m_heldSignal {};
    bool m_ignoring = false;
};
