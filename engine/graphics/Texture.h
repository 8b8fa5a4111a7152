/// A picture that can be drawn. It knows its size at once, and goes to the GL context when first drawn.
#pragma once

#include <functional>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/graphics/GlName.h"
#include "engine/graphics/TextureFile.h"

namespace engine {

class Texture final : public Object {
public:
    /// Gives the pixels, now or after a lost context, so that no copy need be kept.
    using Source = std::function<std::optional<Image>()>;

    Texture(TextureHeader header, Source source);
    static Texture* create(Image image, float density = 1);

    int getPixelWidth() const { return m_header.width; }
    int getPixelHeight() const { return m_header.height; }
    /// The pixels of the texture that make one point.
    float getPixelsPerPoint() const { return m_pixelsPerPoint; }
    Size getContentSize() const { return Size{m_header.width, m_header.height} / m_pixelsPerPoint; }
    bool isOpaque() const { return m_header.opaque; }

    /// Binds it, uploading it first if need be, and returns its GL name.
    unsigned bind();

private:
    TextureHeader m_header;
    Source m_source;
    float m_pixelsPerPoint;
    GlName m_name;
};

}  // namespace engine
