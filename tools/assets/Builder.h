/// Brings the built art up to date, on every core, making only what its cache does not hold yet.
#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/TextureFile.h"
#include "tools/assets/Layout.h"
#include "tools/assets/reading/Xml.h"

namespace art {

struct BuildOptions {
    std::filesystem::path sources;
    std::filesystem::path out;
    /// May be shared between builds that run at the same time.
    std::filesystem::path cache;
    /// When set, each texture of the 768x1280 layout is also saved there as a PNG.
    std::filesystem::path preview;
    /// When set, only what has one of these in its name is built.
    std::vector<std::string> only;
    engine::TextureKey key{};
};

class Builder {
public:
    explicit Builder(BuildOptions options) : m_options(std::move(options)) {}

    /// Builds all that can be built, and returns the faults of the rest.
    std::set<std::string> run();

private:
    bool isWanted(Element description) const;
    void build(Element description, const Layout& layout);
    /// The cache's folder with the description's files.
    std::filesystem::path fetchOrMake(Element description, const Layout& layout) const;
    void savePreview(const std::filesystem::path& texture) const;
    void removeWhatIsNoLongerMade() const;

    BuildOptions m_options;
    std::mutex m_mutex;
    std::set<std::string> m_installed;
    std::set<std::string> m_faults;
};

}  // namespace art
