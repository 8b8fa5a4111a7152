/// Puts a save in a folder as the game would have written it; for test programs that link the kit.
#pragma once

#include <filesystem>
#include <stdexcept>

#include "BuildSettings.h"
#include "ZTKit/Data/ZTKeyedArchiver.h"
#include "tests/support/Json.h"

/// The coded tree is given as JSON, each record as {"CodingClass":"ZTCoder","CodingValue":{...}}.
inline void plantSave(const std::string& folder, const std::string& json) {
    const std::string path = std::filesystem::path(folder) / "userdata.bin";
    if (!zentar::ZTKeyedArchiver::archiveDictionarytoFile(fromJson(json), kSaveKey, path))
        throw std::runtime_error("cannot write " + path);
}
