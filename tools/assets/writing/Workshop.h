/// Makes the files of one description (a sheet, a texture, a font and so on) for one layout.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/TextureFile.h"
#include "tools/assets/Layout.h"
#include "tools/assets/reading/Xml.h"

namespace art {

class Workshop {
public:
    Workshop(Element description, const Layout& layout, std::filesystem::path root, const engine::TextureKey& key);

    static std::vector<Layout> layoutsFor(Element description);
    void make() const;

private:
    void makeSheet(const std::string& name, const std::string& prefix) const;
    void makeTexture() const;
    void makePages() const;
    void makeFont() const;
    void makeParticles() const;
    void makeSkeleton() const;
    void makeTexts() const;

    /// The layout's pixels for each pixel of the drawing.
    double scale() const;
    void writeTexture(const std::string& name, const engine::Image& image) const;
    void write(const std::string& file, const std::string& bytes) const;
    std::filesystem::path prepare(const std::string& file) const;

    Element m_description;
    std::string m_name;
    Layout m_layout;
    std::filesystem::path m_root;
    engine::TextureKey m_key;
};

}  // namespace art
