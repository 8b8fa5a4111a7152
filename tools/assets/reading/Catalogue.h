/// Reads the art's sources into the descriptions of everything that is to be made.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assets/reading/Xml.h"

namespace art {

class Catalogue {
public:
    /// From the folder that holds "art" and "GameCfg". A faulty file is left out, and named among the faults.
    explicit Catalogue(const std::filesystem::path& sources);

    Element getDescriptions() const { return m_descriptions; }
    const std::vector<std::string>& getFaults() const { return m_faults; }

private:
    void add(Element description);
    void giveFontsTheirCharacters(const std::filesystem::path& configuration);

    pugi::xml_document m_descriptions;
    std::vector<std::string> m_faults;
};

/// The files in and under the folder, in an order that does not depend on the disk.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& folder);
std::string contentsOf(const std::filesystem::path& file);

}  // namespace art
