/// While it lives, file permissions bind the thread that made it, as they bind a player, although the tests may run as
/// root: it takes the overriding of them out of the thread's effective capabilities, and then puts it back.
#pragma once

#include <linux/capability.h>

#include <array>

class PermissionsBind {
public:
    PermissionsBind();
    PermissionsBind(const PermissionsBind&) = delete;
    PermissionsBind& operator=(const PermissionsBind&) = delete;
    ~PermissionsBind();

private:
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> m_held{};
};
