/// What a test lays where a reader looks for a file: nothing, a plain file, or an entry of another kind.
#pragma once

#include <string>

class FileEntry {
public:
    /// An oversized file is a sparse one of 64 GB that begins with the bytes, and takes almost no room on the disk.
    enum class Kind { Missing, File, Folder, LinkToNothing, LinkToFile, Unreadable, Oversized };

    FileEntry() = default;
    FileEntry(std::string bytes) : m_kind(Kind::File), m_bytes(std::move(bytes)) {}
    FileEntry(const char* bytes) : FileEntry(std::string(bytes)) {}
    /// A link to a file and a file that cannot be read carry the bytes of that file.
    FileEntry(Kind kind, std::string bytes = {}) : m_kind(kind), m_bytes(std::move(bytes)) {}

    Kind getKind() const { return m_kind; }
    const std::string& getBytes() const { return m_bytes; }
    /// Replaces whatever lies at the path. A link points into a folder of its own beside the path, which for a link
    /// to nothing is not there, as when a disk is not mounted.
    void layAt(const std::string& path) const;

private:
    Kind m_kind = Kind::Missing;
    std::string m_bytes;
};
