/// Gives everyone who asks for a picture file the same texture, for as long as any of them holds it.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Shared.h"
#include "engine/graphics/Texture.h"

namespace engine {

class TextureCache {
public:
    /// From a ".pvr.ccz", PNG or JPEG file; autoreleased. Null and a log line when it is missing or damaged.
    Texture* get(std::string_view file);
    /// The next request reads the file again; those who hold the old texture keep it.
    void forget(std::string_view file);
    bool isLoaded(std::string_view file) const;

    void setKey(const TextureKey& key) { m_key = key; }

private:
    Texture* load(const std::string& path) const;

    std::unordered_map<std::string, WeakPtr<Texture>> m_textures;  // By full path.
    TextureKey m_key{};
};

}  // namespace engine
