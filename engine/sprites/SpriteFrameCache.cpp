/*
 * Loads sprite sheets from property lists and finds frames by name among them. load resolves the
 * path, then returns a sheet already held for it or has readSheet build one from the list and the
 * texture it names. A sheet is accepted whole or not at all, so one bad frame refuses it. Lookups
 * run from newest to oldest, so a later sheet's frame hides an earlier one of the same name.
 */
#include "engine/sprites/SpriteFrameCache.h"

#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "engine/services/FileSystem.h"
#include "engine/services/PropertyList.h"

namespace engine {
namespace {

SpriteFrame* readFrame(const std::string& name, const Object* entry, Texture* texture) {
    const auto* fields = dynamic_cast<const Dictionary*>(entry);
    if (!fields) return nullptr;
    const Rect rect = rectFromString(fields->getString("rect"));
    const Rect whole{0, 0, texture->getPixelWidth(), texture->getPixelHeight()};
    // The rect, in pixels, must lie wholly inside the texture: the intersection equals it only
    // then.
    if (rect.size == Size{} || rect.intersection(whole) != rect) return nullptr;

    // Sheets give pixels and frames hold points: at density 2, a rect 64 pixels wide becomes 32
    // points.
    const float density = texture->getPixelsPerPoint();
    return make<SpriteFrame>(name, texture, Rect{rect.origin / density, rect.size / density},
                             pointFromString(fields->getString("offset")) / density,
                             sizeFromString(fields->getString("size")) / density);
}

RefPtr<SpriteSheet> readSheet(const std::string& path) {
    const Dictionary* root = plist::readDictionary(path);
    const Dictionary* frames = root ? root->get<Dictionary>("frames") : nullptr;
    if (!frames) return nullptr;
    Texture* texture = shared<TextureCache>().get(besideFile(path, root->getString("texture")));
    if (!texture) return nullptr;

    auto sheet = RefPtr<SpriteSheet>::make();
    sheet->path = path;
    for (const auto& [name, entry] : *frames)
        if (!(sheet->frames[name] = readFrame(name, entry, texture))) return nullptr;
    return sheet;
}

}  // namespace

SpriteFrame* SpriteFrameCache::find(std::string_view name) const {
    for (auto sheet = m_sheets.rbegin(); sheet != m_sheets.rend(); ++sheet) {
        if (!*sheet) continue;
        if (const auto frame = (*sheet)->frames.find(name); frame != (*sheet)->frames.end()) return frame->second;
    }
    return nullptr;
}

SpriteFrame* SpriteFrameCache::get(std::string_view name) const {
    SpriteFrame* frame = find(name);
    if (!frame) logMissingAsset(name);
    return frame;
}

RefPtr<SpriteSheet> SpriteFrameCache::load(std::string_view file) {
    const auto path = shared<FileSystem>().findAsset(file);
    if (!path) return nullptr;
    // Entries that have gone null are swept out first, as the loop below reads each path
    // unchecked.
    std::erase(m_sheets, nullptr);
    for (SpriteSheet* sheet : m_sheets)
        if (sheet->path == *path) return sheet;

    RefPtr<SpriteSheet> sheet = readSheet(*path);
    if (sheet)
        m_sheets.emplace_back(sheet);
    else
        logWarning("damaged sprite sheet: %s", path->c_str());
    return sheet;
}

}  // namespace engine
