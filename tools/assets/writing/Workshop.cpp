/*
 * Makes the files of one description for one layout. make picks the method by the element's kind;
 * that method paints the pictures, packs them if there are several, and writes the textures along
 * with any table that tells where each picture lies or how it is used. All output goes through
 * prepare, which settles the path and creates the folder. The size of most pictures comes from
 * scale, while pages and window pictures follow the layout's own width and height.
 */
#include "tools/assets/writing/Workshop.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Text.h"
#include "tools/assets/ArtError.h"
#include "tools/assets/painting/Drawing.h"
#include "tools/assets/painting/Frames.h"
#include "tools/assets/writing/Atlas.h"

using namespace engine;
namespace fs = std::filesystem;

namespace art {
namespace {

using Json = nlohmann::json;

constexpr double kUsualFactor = 0.65;
/// The width of the screen for which a description states its factor.
constexpr double kFactorWidth = 768;
constexpr double kTabletFactor = 0.5;
constexpr const char* kTextureExtension = ".pvr.ccz";

/// A dictionary of a property list that is being written.
class Entries {
public:
    explicit Entries(pugi::xml_document& file) : m_node(file.append_child("plist").append_child("dict")) {}

    void add(const std::string& key, const std::string& text) { append(key, "string").text() = text.c_str(); }
    // The result writes into the same document, so the file must outlive it.
    Entries open(const std::string& key) { return Entries(append(key, "dict")); }

private:
    explicit Entries(Element node) : m_node(node) {}

    // A property list pairs a key with the element right after it, so the two are always appended
    // together. A second value under the same key is refused.
    Element append(const std::string& key, const char* kind) {
        if (m_node.find_child([&](Element child) { return is(child, "key") && child.text().get() == key; }))
            throw ArtError(key + " is there twice");
        m_node.append_child("key").text() = key.c_str();
        return m_node.append_child(kind);
    }

    Element m_node;
};

std::string pair(double first, double second) {
    return "{" + toText(first) + "," + toText(second) + "}";
}

std::string fileNameOf(const std::string& name) {
    return fs::path(name).filename();
}

Atlas pack(const std::vector<Frame>& frames) {
    std::vector<Image> images;
    images.reserve(frames.size());
    // The order is kept, so that the atlas's place at an index belongs to the frame at that index.
    for (const Frame& frame : frames) images.push_back(frame.image);
    return Atlas::pack(images);
}

/// The element's attributes: numbers as numbers, but for the names. In the game y runs upwards.
Json attributesOf(Element element) {
    // Any attribute not singled out below must be a number, or toNumber throws.
    Json object = Json::object();
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        const std::string value = attribute.value();
        if (name == "name" || name == "parent" || name == "ease")
            object[name] = value;
        else if (name == "picture")
            object[name] = value + ".png";
        else if (name == "loop")
            object[name] = attribute.as_bool();
        else
            object[name] = name == "y" ? -toNumber(value) : toNumber(value);
    }
    return object;
}

Json describeMovement(Element source, const std::string& prefix) {
    Json movement = attributesOf(source);
    // Set beforehand so that a movement without bones has an empty list. A bone without keys, by
    // contrast, has no "keys" at all.
    movement["bones"] = Json::array();
    for (const Element sourceBone : source.children("bone")) {
        Json bone = attributesOf(sourceBone);
        // makeSheet paints the bones with this same prefix: in a skeleton named "hero", the
        // picture "arm" becomes "heroBones/arm.png".
        if (bone.contains("picture")) bone["picture"] = prefix + bone["picture"].get<std::string>();
        for (const Element key : sourceBone.children("key")) bone["keys"].push_back(attributesOf(key));
        movement["bones"].push_back(std::move(bone));
    }
    return movement;
}

}  // namespace

Workshop::Workshop(Element description, const Layout& layout, fs::path root, const TextureKey& key)
    : m_description(description),
      m_name(textOf(description, "name")),
      m_layout(layout),
      m_root(std::move(root)),
      m_key(key) {}

std::vector<Layout> Workshop::layoutsFor(Element description) {
    // Their output is the same for every layout and is made once.
    if (is(description, "texts") || is(description, "particles")) return {kEveryLayout};
    const bool fillsWindow = is(description, "pages") || textOf(description, "fit") == "window";
    const std::string only = textOf(description, "only");
    std::vector<Layout> layouts;
    // When `only` is given it alone decides, and a layout is chosen if its folder's name occurs
    // anywhere in that text. Otherwise layouts that borrow are passed over, unless the picture is
    // fitted to the window.
    for (const Layout& layout : kLayouts)
        if (only.empty() ? fillsWindow || !layout.borrows : only.find(layout.folder) != only.npos)
            layouts.push_back(layout);
    return layouts;
}

void Workshop::make() const {
    // Without a `prefix` the last part of the name serves: "ui/Shop" gives "Shop/".
    const std::string ownPrefix = textOf(m_description, "prefix", (fileNameOf(m_name) + "/").c_str());
    if (is(m_description, "sheet")) return makeSheet(m_name, ownPrefix);
    if (is(m_description, "numbers")) return makeSheet("Font/" + m_name, ownPrefix);
    if (is(m_description, "texture")) return makeTexture();
    if (is(m_description, "pages")) return makePages();
    if (is(m_description, "font")) return makeFont();
    if (is(m_description, "particles")) return makeParticles();
    if (is(m_description, "skeleton")) return makeSkeleton();
    if (is(m_description, "texts")) return makeTexts();
    throw ArtError("<" + std::string(m_description.name()) + "> cannot stand outside a picture");
}

void Workshop::makeSheet(const std::string& name, const std::string& prefix) const {
    // Frames, places and entries share one index throughout.
    const std::vector<Frame> frames = paintFrames(m_description, prefix, scale());
    const Atlas atlas = pack(frames);
    pugi::xml_document file;
    Entries root(file);
    root.add("texture", fileNameOf(name) + kTextureExtension);
    Entries list = root.open("frames");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const auto& [corner, size] = atlas.places[i];
        const int overhang = frames[i].overhang;
        Entries entry = list.open(frames[i].name);
        entry.add("rect", "{" + pair(corner.x, corner.y) + "," + pair(size.width, size.height) + "}");
        // The rect covers the whole picture, while the size leaves out the overhang on each side.
        // A picture of 60 by 40 with an overhang of 5 gets the offset {-5,-5} and the size
        // {50,30}.
        entry.add("offset", pair(-overhang, -overhang));
        entry.add("size", pair(size.width - 2 * overhang, size.height - 2 * overhang));
    }
    write(name + ".plist", serialise(file));
    writeTexture(name, atlas.image);
}

void Workshop::makeTexture() const {
    for (const std::string& language : Drawing::languagesOf(m_description)) {
        const Drawing drawing(m_description, language);
        const Rect view = viewOf(m_description);
        Image image;
        if (textOf(m_description, "fit") == "window") {
            const Size window{m_layout.width, m_layout.height};
            // The largest area of the window's shape that fits the view, taken around its middle.
            // A view of 1000 by 2000 and a window of 500 by 800 give the factor 2, so 1000 by 1600
            // is shown and 200 is cut off above and below.
            const Size shown = window * std::min(view.size.width / window.width, view.size.height / window.height);
            image = drawing.paint(Rect::around(view.centre(), shown), m_layout.width, m_layout.height);
        } else {
            image = drawing.paint(view, scale());
        }
        const std::string name = localisedName(m_name, language);
        // A name with an extension is saved as an ordinary image under that very name; any other
        // becomes a texture file.
        if (!fs::path(name).has_extension())
            writeTexture(name, image);
        else if (!image.save(prepare(name)))
            throw ArtError("cannot write " + name);
    }
}

/// From the bottom upwards; the last page is as tall as what is left.
void Workshop::makePages() const {
    const Drawing painting(m_description);
    const double width = numberOf(m_description, "w");
    const double height = numberOf(m_description, "h");
    // The drawing's units per pixel, the same in both directions, so the width always fills the
    // layout.
    const double pixel = width / m_layout.width;
    const int allRows = static_cast<int>(height / pixel);
    for (int done = 0, page = 1; done < allRows; done += m_layout.height, ++page) {
        const int rows = std::min(m_layout.height, allRows - done);
        // Rows are counted from the bottom, but y runs downwards, hence the subtraction. A drawing
        // of 320 by 1200 on a layout of 640 by 960 has 2400 rows of half a unit: page 1 starts at
        // y 720 and page 2 at 240, while page 3 has the 480 rows left at the top.
        const Rect view{0, height - (done + rows) * pixel, width, rows * pixel};
        writeTexture(m_name + std::to_string(page), painting.paint(view, m_layout.width, rows));
    }
}

void Workshop::makeFont() const {
    const std::vector<Frame> glyphs = paintGlyphs(m_description, textOf(m_description, "chars"), scale(), false);
    const Atlas atlas = pack(glyphs);
    // pack has thrown if there are no glyphs, so there is a first one. Its overhang and height are
    // taken for the whole font.
    const int overhang = glyphs.front().overhang;
    std::string text =
        format("common lineHeight=%d\npage id=0 file=\"%s%s\"\n", glyphs.front().image.height - 2 * overhang,
               fileNameOf(m_name).c_str(), kTextureExtension);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& [corner, size] = atlas.places[i];
        // A glyph's name is its character, whose code becomes the id. The pen advances by the
        // width without the overhang: a glyph 30 wide with an overhang of 4 advances 22.
        text += format("char id=%u x=%g y=%g width=%g height=%g xoffset=%d yoffset=%d xadvance=%g\n",
                       static_cast<unsigned>(decodeUtf8(glyphs[i].name).front()), corner.x, corner.y, size.width,
                       size.height, -overhang, -overhang, size.width - 2 * overhang);
    }
    write(m_name + ".fnt", text);
    writeTexture(m_name, atlas.image);
}

void Workshop::makeParticles() const {
    const std::string picture = m_name + "Particle";
    pugi::xml_document file;
    Entries root(file);
    root.add("texture", fileNameOf(picture) + kTextureExtension);
    for (const auto attribute : m_description.attributes()) {
        const std::string key = attribute.name();
        // The name and the picture's size serve the making only; every other attribute goes into
        // the table.
        if (key == "name" || key == "w" || key == "h") continue;
        const std::vector<std::string> words = wordsOf(attribute.value());
        // Two words are written as a pair, "10 20" as "{10,20}". A `colors` with two entries must
        // stay a plain list.
        const bool isPair = words.size() == 2 && key != "colors";
        root.add(key, isPair ? pair(toNumber(words[0]), toNumber(words[1])) : attribute.value());
    }
    write(m_name + ".plist", serialise(file));
    writeTexture(picture, Drawing(m_description).paint(viewOf(m_description), 1));
}

void Workshop::makeSkeleton() const {
    const std::string sheet = m_name + "Bones";
    const std::string prefix = fileNameOf(sheet) + "/";
    // One prefix serves both the sheet's frames and the bones' pictures below; if they differed,
    // the bones would name frames that are not there.
    makeSheet(sheet, prefix);
    Json root{{"sheet", fileNameOf(sheet) + ".plist"}, {"scale", scale()}};
    for (const Element movement : m_description.children("movement"))
        root["movements"][textOf(movement, "name")] = describeMovement(movement, prefix);
    write(m_name + ".ExportJson", root.dump());
}

void Workshop::makeTexts() const {
    pugi::xml_document file;
    Entries root(file);
    for (const Element entry : m_description.children("entry")) {
        Entries columns = root.open(textOf(entry, "key"));
        columns.add("En", textOf(entry, "en"));
        columns.add("Zh", textOf(entry, "cn"));
        // Without a `tw` the `cn` text stands in. An empty `tw` counts as absent too, since the
        // expander drops empty attributes.
        columns.add("Zht", textOf(entry, entry.attribute("tw") ? "tw" : "cn"));
    }
    write(m_name + ".plist", serialise(file));
}

double Workshop::scale() const {
    if (m_layout.isTablet()) return numberOf(m_description, "tabletFactor", kTabletFactor);
    // The factor holds for a screen 768 wide and grows with the layout's width: the usual 0.65
    // becomes 0.975 at 1152. Tablets take their factor as it is.
    return numberOf(m_description, "factor", kUsualFactor) * m_layout.width / kFactorWidth;
}

/// A picture that the game enlarges by the content scale holds that many more pixels than its logical size says.
void Workshop::writeTexture(const std::string& name, const Image& image) const {
    // Pages count as enlarged unless the attribute says otherwise, other kinds only when it says
    // so.
    const bool enlarged = m_description.attribute("enlarged").as_bool(is(m_description, "pages"));
    write(name + kTextureExtension, encodeTextureFile(image, enlarged ? m_layout.contentScale : 1, m_key));
}

void Workshop::write(const std::string& file, const std::string& bytes) const {
    // The flush belongs to the test: without it, bytes still in the buffer could fail to reach the
    // disk unnoticed when the stream closes.
    if (!(std::ofstream(prepare(file), std::ios::binary) << bytes << std::flush))
        throw ArtError("cannot write " + file);
}

fs::path Workshop::prepare(const std::string& file) const {
    // Normalised as text, so a name that climbs with ".." works even if the folder it leaves does
    // not exist.
    const fs::path path = (m_root / m_layout.folder / file).lexically_normal();
    fs::create_directories(path.parent_path());
    return path;
}

}  // namespace art
