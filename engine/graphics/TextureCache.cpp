/*
 * Finds a file's full path and shares one texture under it through a weak pointer, so the cache
 * itself keeps no picture alive. Loading reads just the header; the pixels are read and decoded
 * when the texture calls its source.
 */
#include "engine/graphics/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"

namespace engine {
namespace {

bool isTextureFile(const std::string& path) {
    return path.ends_with(".pvr.ccz");
}

void reportDamage(const std::string& path) {
    logWarning("damaged picture: %s", path.c_str());
}

// A texture file gives its size in its first bytes, so no more is read. Other pictures are read
// whole, get a density of 1, and count as opaque by their ending alone.
std::optional<TextureHeader> readHeader(const std::string& path) {
    const auto& files = shared<FileSystem>();
    if (isTextureFile(path)) return readTextureHeader(files.readFile(path, kTextureHeaderBytes).value_or(""));
    const auto header = readImageHeader(files.readFile(path).value_or(""));
    if (!header) return std::nullopt;
    return TextureHeader{.width = header->width, .height = header->height, .opaque = path.ends_with(".jpg")};
}

std::optional<Image> readPixels(const std::string& path, const TextureKey& key) {
    const std::string bytes = shared<FileSystem>().readFile(path).value_or("");
    auto image = isTextureFile(path) ? decodeTextureFile(bytes, key) : Image::decode(bytes);
    if (!image) reportDamage(path);
    return image;
}

}  // namespace

Texture* TextureCache::get(std::string_view file) {
    const auto path = shared<FileSystem>().findAsset(file);
    if (!path) return nullptr;
    // An entry can outlast its texture; the empty slot is then filled again.
    WeakPtr<Texture>& texture = m_textures[*path];
    if (!texture) texture = load(*path);
    return texture;
}

void TextureCache::forget(std::string_view file) {
    if (const auto path = shared<FileSystem>().fullPathFor(file)) m_textures.erase(*path);
}

bool TextureCache::isLoaded(std::string_view file) const {
    const auto entry = m_textures.find(shared<FileSystem>().fullPathFor(file).value_or(""));
    return entry != m_textures.end() && entry->second;
}

Texture* TextureCache::load(const std::string& path) const {
    const auto header = readHeader(path);
    if (!header) {
        reportDamage(path);
        return nullptr;
    }
    // The key is copied here, so a later setKey affects only textures loaded after it.
    return make<Texture>(*header, [path, key = m_key] { return readPixels(path, key); });
}

}  // namespace engine
