/// Finds assets along the search paths, and reads and writes whole files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Shared.h"

namespace engine {

class FileSystem {
public:
    /// The largest file that `readFile` reads. Many times the largest that the game writes and far below what strains
    /// memory, so that a file grown out of all measure in the player's folder reads as a damaged one.
    static constexpr std::uintmax_t kLargestFileBytes = std::uintmax_t{8} << 20;

    const std::string& getAssetRoot() const { return m_assetRoot; }
    void setAssetRoot(std::string_view folder);
    /// Folders under the asset root, the earlier winning. The root itself is searched last.
    void setSearchPaths(std::vector<std::string> folders);

    /// Where saves go; ends with a slash.
    const std::string& getWritablePath() const { return m_writablePath; }
    /// Makes the folder if need be, and returns whether it is there.
    bool setWritablePath(std::string_view folder);

    /// Where the asset lies, or an absolute path as it is; nothing when there is no such file.
    std::optional<std::string> fullPathFor(std::string_view name) const;
    /// As `fullPathFor`, for an asset that should be there: one that is not is logged as missing.
    std::optional<std::string> findAsset(std::string_view name) const;
    bool exists(std::string_view name) const { return fullPathFor(name).has_value(); }
    /// As `fullPathFor`, but anything that lies under the name counts, not only a file: a folder, a link to nothing, an
    /// entry that cannot be looked at.
    std::optional<std::string> entryPathFor(std::string_view name) const;
    /// Whether anything lies under the name. A reader that must tell a damaged file from none asks this, not `exists`.
    bool isPresent(std::string_view name) const { return entryPathFor(name).has_value(); }
    /// Up to `mostBytes` from the file's start; nothing when it cannot be read. A file larger than `kLargestFileBytes`
    /// is damaged and not read at all, and memory that cannot be had fails the read instead of the process.
    std::optional<std::string> readFile(std::string_view name, std::size_t mostBytes = std::string::npos) const;

    /// Replaces the file atomically: whatever happens, it holds all of the old bytes or all of the new. Writers of one
    /// file at the same time each write a file of their own beside it, and the file holds the bytes of one of them.
    static bool writeFile(const std::string& path, std::string_view bytes);

private:
    /// The first place that passes the test: the name itself when it is absolute, else the search paths and the root.
    std::optional<std::string> firstPlaceFor(const std::string& name, bool (*holds)(const std::string& path)) const;

    std::string m_assetRoot = "./";
    std::vector<std::string> m_searchPaths;
    std::string m_writablePath = "./";
    mutable std::unordered_map<std::string, std::string> m_foundAssets;
};

/// The path of a file that lies in the same folder as another.
std::string besideFile(std::string_view path, std::string_view name);

}  // namespace engine
