/// Reads and writes XML property lists as dictionaries and arrays whose leaves are strings.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Values.h"

namespace engine::plist {

/// The autoreleased root, or null for a damaged list. Numbers become their text, true "1" and false "0".
Object* parse(std::string_view xml);
/// Strings, boxed numbers, arrays and dictionaries are written; anything else is left out.
std::string serialise(const Object& root);

/// From an asset's name or an absolute path. Null when the file is missing; null and a log line when it is damaged or
/// holds the other kind of root.
Dictionary* readDictionary(std::string_view file);
Array* readArray(std::string_view file);
/// Replaces the file atomically.
bool write(const Object& root, const std::string& path);

}  // namespace engine::plist
