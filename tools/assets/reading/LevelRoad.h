/// The map's road, worked out from where the levels stand so that their buttons are always on it.
#pragma once

#include <filesystem>
#include <string>

namespace art {

/// An SVG path that curves through every level of the position table in turn. Its y is minus the map's, since a
/// drawing's runs downwards. Empty when there is no table.
std::string roadThroughLevels(const std::filesystem::path& positionTable);

}  // namespace art
