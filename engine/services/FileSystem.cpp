#include "engine/services/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string asFolder(std::string_view path) {
    std::error_code error;
    return (fs::absolute(path, error) / "").string();
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

/// An entry that cannot be looked at counts as there, since it may be a file that the process is kept from.
bool isEntry(const std::string& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A new file beside the one at `path` that no other writer shares: it is named for this process and this write, and
/// made by the open itself, so that a name left by an earlier process, or taken by one on another machine, is passed
/// by.
int createTemporaryBeside(const std::string& path, std::string& temporary) {
    static std::atomic<unsigned long> made = 0;
    while (true) {
        temporary = path + ".tmp-" + std::to_string(::getpid()) + '-' + std::to_string(++made);
        const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file >= 0 || errno != EEXIST) return file;
    }
}

/// The bytes on the disk in a new file beside the one at `path`, and its name; nothing, and no file, when that fails.
std::optional<std::string> writeDurablyBeside(const std::string& path, std::string_view bytes) {
    std::string temporary;
    const int file = createTemporaryBeside(path, temporary);
    if (file < 0) return std::nullopt;
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    if (::close(file) == 0 && written) return temporary;
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    return std::nullopt;
}

/// Makes a rename outlast a power cut. The file is whole either way, so a failure here is not one of the write.
void syncFolderOf(const std::string& path) {
    const int folder = ::open((fs::path(path).parent_path() / ".").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

void FileSystem::setAssetRoot(std::string_view folder) {
    m_assetRoot = asFolder(folder);
    m_foundAssets.clear();
}

void FileSystem::setSearchPaths(std::vector<std::string> folders) {
    m_searchPaths = std::move(folders);
    m_foundAssets.clear();
}

bool FileSystem::setWritablePath(std::string_view folder) {
    m_writablePath = asFolder(folder);
    std::error_code error;
    fs::create_directories(m_writablePath, error);
    return fs::is_directory(m_writablePath, error);
}

std::optional<std::string> FileSystem::fullPathFor(std::string_view name) const {
    const std::string file(name);
    if (file.starts_with('/')) return firstPlaceFor(file, isFile);
    if (const auto known = m_foundAssets.find(file); known != m_foundAssets.end()) return known->second;
    auto path = firstPlaceFor(file, isFile);
    if (path) m_foundAssets[file] = *path;
    return path;
}

std::optional<std::string> FileSystem::entryPathFor(std::string_view name) const {
    return firstPlaceFor(std::string(name), isEntry);
}

std::optional<std::string> FileSystem::firstPlaceFor(const std::string& name,
                                                     bool (*holds)(const std::string& path)) const {
    if (name.starts_with('/')) return holds(name) ? std::optional(name) : std::nullopt;
    for (std::size_t i = 0; i <= m_searchPaths.size(); ++i) {
        const fs::path folder =
            i < m_searchPaths.size() ? fs::path(m_assetRoot) / m_searchPaths[i] : fs::path(m_assetRoot);
        if (std::string path = (folder / name).string(); holds(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> FileSystem::findAsset(std::string_view name) const {
    auto path = fullPathFor(name);
    if (!path) logMissingAsset(name);
    return path;
}

std::optional<std::string> FileSystem::readFile(std::string_view name, std::size_t mostBytes) const {
    const auto path = fullPathFor(name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file ? std::streamoff(file.tellg()) : -1;
    if (size < 0) return std::nullopt;
    if (static_cast<std::uintmax_t>(size) > kLargestFileBytes) {
        logWarning("damaged file %s: %jd bytes, beyond the bound of %ju", path->c_str(),
                   static_cast<std::intmax_t>(size), kLargestFileBytes);
        return std::nullopt;
    }
    try {
        std::string bytes(std::min(mostBytes, static_cast<std::size_t>(size)), '\0');
        if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
        return bytes;
    } catch (const std::bad_alloc&) {
        logWarning("cannot read %s: no memory for its %jd bytes", path->c_str(), static_cast<std::intmax_t>(size));
        return std::nullopt;
    }
}

bool FileSystem::writeFile(const std::string& path, std::string_view bytes) {
    const auto temporary = writeDurablyBeside(path, bytes);
    if (!temporary || ::rename(temporary->c_str(), path.c_str()) != 0) {
        logWarning("cannot write %s: %s", path.c_str(), std::strerror(errno));
        if (temporary) ::unlink(temporary->c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

std::string besideFile(std::string_view path, std::string_view name) {
    return fs::path(path).replace_filename(name);
}

}  // namespace engine
