/// Writes a dictionary of records to an enciphered file with a second copy, and reads it back.
#pragma once

#include <optional>

#include "engine/core/Dictionary.h"

namespace zentar {

/// From the inside out a file is the coded tree, JSON, RC4, Base64, and a property list with one string. Each failure
/// is reported as the analytics event "ZTKeyedArchiverException".
class ZTKeyedArchiver {
public:
    /// Replaces the path with ".bk" appended and then the path itself, each atomically; true when both hold it.
    static bool archiveDictionarytoFile(const engine::Dictionary* dictionary, std::string_view key,
                                        const std::string& path);
    /// The decoded dictionary, autoreleased, or null. Nothing at the path is null with `ok` true. Anything there that
    /// does not read, a file or not, is read from its ".bk" copy, which is then put back over it; `inPlace` tells
    /// whether the path now holds what was read, which it does not when putting the copy back failed.
    static engine::Dictionary* unarchiveFromFile(std::string_view key, const std::string& path, bool* ok = nullptr,
                                                 bool* inPlace = nullptr);
    static bool copyFile(const std::string& from, const std::string& to);

    /// The steps between the dictionary and the property list's one string.
    static std::optional<std::string> archiveToText(const engine::Dictionary& dictionary, std::string_view key);
    static engine::Dictionary* unarchiveFromText(std::string_view text, std::string_view key);
};

}  // namespace zentar
