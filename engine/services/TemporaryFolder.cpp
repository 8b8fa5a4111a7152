/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it on
 * destruction.
 */
#include "engine/services/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace engine {

TemporaryFolder::TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "lumentide-XXXXXX") {
    // mkdtemp fills in the X's in place and needs them last, so the slash is added afterwards.
    if (!::mkdtemp(m_path.data())) throw std::system_error(errno, std::generic_category(), m_path);
    m_path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace engine
