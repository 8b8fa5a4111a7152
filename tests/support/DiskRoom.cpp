#include "tests/support/DiskRoom.h"

#include <cerrno>
#include <system_error>

DiskRoom::DiskRoom(std::size_t bytes) {
    if (::getrlimit(RLIMIT_FSIZE, &m_held) != 0) throw std::system_error(errno, std::generic_category(), "getrlimit");
    // By default the system ends the process at the first write past the limit, instead of failing the write. A
    // handler that is there already, such as the JVM's, is left alone: it watches its own.
    ::sigaction(SIGXFSZ, nullptr, &m_heldSignal);
    m_ignoring = m_heldSignal.sa_handler == SIG_DFL;
    if (m_ignoring) std::signal(SIGXFSZ, SIG_IGN);
    const rlimit room{bytes, m_held.rlim_max};
    if (::setrlimit(RLIMIT_FSIZE, &room) != 0) throw std::system_error(errno, std::generic_category(), "setrlimit");
}

DiskRoom::~DiskRoom() {
    ::setrlimit(RLIMIT_FSIZE, &m_held);
    if (m_ignoring) ::sigaction(SIGXFSZ, &m_heldSignal, nullptr);
}
