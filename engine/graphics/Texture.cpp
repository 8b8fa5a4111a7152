/*
 * Keeps a picture's header from the start but asks the source for pixels only in the first bind,
 * which uploads them and keeps the GL name for later binds.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include "engine/scene/View.h"

namespace engine {

Texture::Texture(TextureHeader header, Source source)
    : m_header(header),
      m_source(std::move(source)),
      m_pixelsPerPoint(header.density * shared<View>().getContentScale()) {}

Texture* Texture::create(Image image, float density) {
    const TextureHeader header{image.width, image.height, density, image.isOpaque()};
    return make<Texture>(header, [image = std::move(image)] { return image; });
}

unsigned Texture::bind() {
    if (m_name) {
        glBindTexture(GL_TEXTURE_2D, m_name.get());
        return m_name.get();
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    m_name.reset(name, [](unsigned old) { glDeleteTextures(1, &old); });
    glBindTexture(GL_TEXTURE_2D, name);
    // The default minifying filter needs mipmaps, and none are uploaded.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);

    // Pixels that cannot be had are drawn as nothing.
    std::optional<Image> image = m_source();
    if (!image) {
        // The header keeps its width and height, so the layout stays as it was.
        image = Image(1, 1);
        m_header.opaque = false;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image->width, image->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image->pixels.data());
    return name;
}

}  // namespace engine
