/*
 * Clears the path and then lays the chosen kind of entry there, creating what a link points to
 * before the link itself.
 */
#include "tests/support/FileEntry.h"

#include <filesystem>

#include "engine/services/FileSystem.h"

namespace fs = std::filesystem;

namespace {

// The wide type matters: 64 shifted by 30 bits does not fit in 32.
constexpr std::uintmax_t kOversizedBytes = std::uintmax_t{64} << 30;

}  // namespace

void FileEntry::layAt(const std::string& path) const {
    fs::remove_all(path);
    const std::string target = engine::besideFile(path, "elsewhere/" + fs::path(path).filename().string());
    switch (m_kind) {
        case Kind::Missing: return;
        case Kind::Folder: fs::create_directory(path); return;
        // An earlier link to a file at this path may have left its target behind.
        case Kind::LinkToNothing: fs::remove_all(target); break;
        case Kind::LinkToFile:
            fs::create_directories(fs::path(target).parent_path());
            engine::FileSystem::writeFile(target, m_bytes);
            break;
        case Kind::File:
        case Kind::Unreadable: engine::FileSystem::writeFile(path, m_bytes); break;
        case Kind::Oversized:
            engine::FileSystem::writeFile(path, m_bytes);
            fs::resize_file(path, kOversizedBytes);
            return;
    }
    if (m_kind == Kind::LinkToNothing || m_kind == Kind::LinkToFile) fs::create_symlink(target, path);
    // This comes last, since the bytes could not be written once the permissions are gone.
    if (m_kind == Kind::Unreadable) fs::permissions(path, fs::perms::none);
}
