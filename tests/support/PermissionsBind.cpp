#include "tests/support/PermissionsBind.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

PermissionsBind::PermissionsBind() {
    if (::syscall(SYS_capget, &m_header, m_held.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "capget");
    auto bound = m_held;
    bound[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    if (::syscall(SYS_capset, &m_header, bound.data()) != 0)
        throw std::system_error(errno, std::generic_category(), "capset");
}

PermissionsBind::~PermissionsBind() {
    // Capabilities that the thread still holds as permitted can always be made effective again.
    ::syscall(SYS_capset, &m_header, m_held.data());
}
