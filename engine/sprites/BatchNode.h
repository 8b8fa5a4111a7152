/// A parent for sprites of one texture, which it keeps loaded; side by side, they are drawn in one call.
#pragma once

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Node.h"

namespace engine {

class BatchNode : public Node {
public:
    explicit BatchNode(std::string_view textureFile) : m_texture(shared<TextureCache>().get(textureFile)) {}
    static BatchNode* create(std::string_view textureFile) { return make<BatchNode>(textureFile); }

    Texture* getTexture() const { return m_texture; }

private:
    RefPtr<Texture> m_texture;
};

}  // namespace engine
