/// A named part of a texture, which knows the empty margin that was trimmed from it.
#pragma once

#include <string>

#include "engine/graphics/Renderer.h"

namespace engine {

class SpriteFrame final : public Object {
public:
    /// All in points: `rect` from the texture's top left, `offset` from the bottom left of the untrimmed `size`.
    SpriteFrame(std::string name, Texture* texture, const Rect& rect, Point offset, Size size);
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    /// The whole texture.
    static SpriteFrame* create(Texture* texture, std::string name = {});

    const std::string& getName() const { return m_name; }
    Texture& getTexture() const { return *m_texture; }
    Size getSize() const { return m_size; }
    /// What to draw, in the space of a node of the frame's size.
    const Quad& getQuad() const { return m_quad; }

private:
    std::string m_name;
    RefPtr<Texture> m_texture;
    Size m_size;
    Quad m_quad;
};

}  // namespace engine
