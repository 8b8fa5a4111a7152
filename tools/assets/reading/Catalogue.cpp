/*
 * Reads every XML source under "art", expands it and gathers the results in one document of
 * descriptions. The shared files are learnt first, and each file is then expanded by its own copy
 * of that expander, so its names do not reach the others. An ArtError stops only the file it comes
 * from. Descriptions merge in the files' sorted order, and fonts get their characters last,
 * because those depend on all the texts gathered before.
 */
#include "tools/assets/reading/Catalogue.h"

#include <algorithm>
#include <fstream>
#include <list>
#include <set>

#include "engine/core/Text.h"
#include "tools/assets/ArtError.h"
#include "tools/assets/reading/Expander.h"
#include "tools/assets/reading/LevelRoad.h"

namespace fs = std::filesystem;

namespace art {
namespace {

Element load(const fs::path& file, pugi::xml_document& document) {
    // The text is kept to turn the parser's offset into a line number, one more than the line
    // breaks before it. The element returned points into the document, which the caller must
    // therefore keep alive.
    const std::string text = contentsOf(file);
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    if (result) return document.document_element();
    const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
    throw ArtError("line " + std::to_string(line) + ": " + result.description());
}

}  // namespace

Catalogue::Catalogue(const fs::path& sources) {
    const auto withEachFile = [this](const fs::path& folder, auto read) {
        for (const fs::path& file : filesUnder(folder)) {
            try {
                if (file.extension() == ".xml") read(file);
            } catch (const ArtError& error) {
                m_faults.push_back(file.string() + ": " + error.what());
            }
        }
    };
    Expander shared;
    shared.setGlobal("levelRoad", roadThroughLevels(sources / "GameCfg/Level/Pos.plist"));
    // The expander holds elements of these documents, not copies, so they must stay until the last
    // file is expanded. A list does not move them as it grows.
    std::list<pugi::xml_document> sharedFiles;
    withEachFile(sources / "art/shared",
                 [&](const fs::path& file) { shared.learn(load(file, sharedFiles.emplace_back())); });
    // The shared folder lies under this one, so its files come round again. Their symbols and
    // styles produce nothing by themselves.
    withEachFile(sources / "art", [&](const fs::path& file) {
        pugi::xml_document source;
        pugi::xml_document expanded;
        const Element root = load(file, source);
        Expander expander = shared;
        expander.learn(root);
        expander.expand(root, expanded);
        // Reached only once the whole file has expanded, so an error during expansion adds nothing
        // of it.
        for (const Element description : expanded.children()) add(description);
    });
    giveFontsTheirCharacters(sources / "GameCfg");
}

/// Several files may add to one sheet or one table of texts.
void Catalogue::add(Element description) {
    const std::string name = textOf(description, "name");
    // A name may be used again by another kind of element, or with a different `only`.
    Element earlier = m_descriptions.find_child([&](Element other) {
        return is(other, description.name()) && textOf(other, "name") == name &&
               textOf(other, "only") == textOf(description, "only");
    });
    if (!earlier) {
        m_descriptions.append_copy(description);
        return;
    }
    if (!is(description, "sheet") && !is(description, "texts")) throw ArtError(name + " is described twice");
    // The later file's attributes win, and its children follow those already there.
    for (const auto attribute : description.attributes()) setAttribute(earlier, attribute.name(), attribute.value());
    for (const Element child : description.children()) earlier.append_copy(child);
}

/// ASCII, and whatever else the texts and the configuration use, unless a font lists its own.
void Catalogue::giveFontsTheirCharacters(const fs::path& configuration) {
    std::set<char32_t> used;
    for (char32_t character = ' '; character <= '~'; ++character) used.insert(character);
    const auto note = [&used](const std::string& text) {
        constexpr char32_t kByteOrderMark = 0xFEFF;
        for (const char32_t character : engine::decodeUtf8(text))
            if (character > '~' && character != kByteOrderMark) used.insert(character);
    };
    for (const Element table : m_descriptions.children("texts")) note(serialise(table));
    for (const fs::path& file : filesUnder(configuration))
        if (file.extension() == ".plist" && file.parent_path().filename() != "Level") note(contentsOf(file));

    for (const Element font : m_descriptions.children("font"))
        if (!font.attribute("chars"))
            setAttribute(font, "chars", engine::encodeUtf8(std::u32string(used.begin(), used.end())));
}

std::vector<fs::path> filesUnder(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file()) files.push_back(entry.path());
    // The order decides whose attributes win in a merge, so it must be the same everywhere.
    std::sort(files.begin(), files.end());
    return files;
}

std::string contentsOf(const fs::path& file) {
    // A file that cannot be opened reads as empty.
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace art
