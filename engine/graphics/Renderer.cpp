/*
 * Collects triangles into one vertex list and sends them to GL in as few calls as it can. Drawing
 * methods set a look, which is a texture, a program and whether to blend, then append vertices
 * already moved into the target's points. A change of look, target or stencil test flushes the
 * list first, because waiting vertices must be drawn under the state they were added for.
 * Scissors, stencils and offscreen painting nest by saving the outer state and restoring it
 * afterwards.
 */
#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/View.h"

namespace engine {
namespace {

constexpr const char* kTexturedSource = "void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }";
constexpr const char* kFlatSource = "void main() { gl_FragColor = v_color; }";
constexpr const char* kAlphaTestedSource = R"(
uniform float u_threshold;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_color;
    if (gl_FragColor.a <= u_threshold) discard;
})";

int whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

// GL returns the bottom row first, so rows are swapped about the middle: with a height of 5, rows
// 0 and 4 and rows 1 and 3 change places, and row 2 stays.
Image readPixels(Size size) {
    Image image(whole(size.width), whole(size.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.at(0, y), &image.at(0, y) + image.width, &image.at(0, image.height - 1 - y));
    return image;
}

void clear(float alpha) {
    // glClear respects the scissor box, which would otherwise leave part of the frame uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// A colour and a stencil buffer to draw into, bound for as long as it lives.
class OffscreenBuffer {
public:
    explicit OffscreenBuffer(Size pixels)
        : m_color({whole(pixels.width), whole(pixels.height)},
                  [=] { return Image(whole(pixels.width), whole(pixels.height)); }) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &m_previous);
        glGenRenderbuffers(1, &m_stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_stencil);
        // Takes its size from the colour texture, as OpenGL ES 2.0 requires attachments of equal
        // size.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_color.getPixelWidth(), m_color.getPixelHeight());
        glGenFramebuffers(1, &m_frame);
        glBindFramebuffer(GL_FRAMEBUFFER, m_frame);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_color.bind(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil);
    }
    ~OffscreenBuffer() {
        // Returns to the framebuffer found at the start, which need not be 0 when one offscreen
        // painting runs inside another.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(m_previous));
        glDeleteFramebuffers(1, &m_frame);
        glDeleteRenderbuffers(1, &m_stencil);
    }

private:
    Texture m_color;
    GLuint m_frame = 0;
    GLuint m_stencil = 0;
    GLint m_previous = 0;
};

}  // namespace

Pixel premultiplied(Color color, std::uint8_t opacity) {
    return {modulate(color.r, opacity), modulate(color.g, opacity), modulate(color.b, opacity), opacity};
}

Renderer::Renderer()
    : m_textured(ShaderProgram::create(kTexturedSource)),
      m_flat(ShaderProgram::create(kFlatSource)),
      m_alphaTested(ShaderProgram::create(kAlphaTestedSource)) {}

void Renderer::beginFrame(const View& view) {
    m_drawCalls = 0;
    m_frameSize = view.getFrameSize();
    // Covers the whole frame, including what lies outside the viewport, since glClear pays no heed
    // to viewports.
    clear(1);
    setTarget({view.getDesignSize(), view.getViewport()});
}

void Renderer::endFrame() {
    flush();
    m_look = {};
}

// Does not flush, so vertices still waiting are missing from the picture; call it after endFrame
// and before the buffers are swapped.
Image Renderer::readFrame() {
    Image frame = readPixels(m_frameSize);
    for (Pixel& pixel : frame.pixels) pixel.a = kOpaque;
    return frame;
}

void Renderer::restoreContext() {
    GlName::forgetAll();
}

void Renderer::drawQuad(Texture& texture, const Quad& quad, const Transform& world, ShaderProgram* program) {
    // Skips a quad that falls outside the target or whose tint is zero in all four channels. Alpha
    // 0 alone is not enough: with premultiplied colour, such a tint still adds its light.
    if (quad.tint == Pixel{} || !world.apply(quad.rect).intersects({{}, m_target.points})) return;
    // While a stencil with a threshold is painted, the alpha test replaces even a node's own
    // program.
    if (m_testsAlpha) program = m_alphaTested;
    if (!program) {
        setLook(&texture, m_textured, !texture.isOpaque() || quad.tint.a != kOpaque);
        return addQuad(quad, world);
    }
    // A program of a node's own sees positions in that node's space, so it shares its call with nobody.
    setLook(&texture, program, true);
    // The corners go in untransformed, and the flush passes the world transform to the program
    // instead. It must follow at once, because the next quad may have another transform.
    addQuad(quad, {});
    flush(world);
}

void Renderer::fillRect(const Rect& rect, const Transform& world, Color color, std::uint8_t opacity) {
    if (opacity == 0) return;
    setLook(nullptr, m_flat, opacity != kOpaque);
    addQuad({.rect = rect, .tint = premultiplied(color, opacity)}, world);
}

// Splits the outline into a fan around its first corner, so the outline should be convex. Four
// corners give the triangles 0-1-2 and 0-2-3; fewer than three give none.
void Renderer::fillPolygon(std::span<const Point> corners, const Transform& world, Pixel color) {
    setLook(nullptr, m_flat, color.a != kOpaque);
    for (std::size_t i = 2; i < corners.size(); ++i)
        for (const Point corner : {corners[0], corners[i - 1], corners[i]})
            m_vertices.push_back({world.apply(corner), color, {}});
}

// The ends are transformed before the band is built, so the world's scale does not thicken the
// line. At 2 pixels per point, a width of 2 pixels becomes 1 point. Ends that coincide give no
// direction and draw nothing.
void Renderer::drawLine(Point from, Point to, const Transform& world, float width, Pixel color) {
    const Point start = world.apply(from);
    const Point end = world.apply(to);
    if (start != end) fillPolygon(bandAlong(start, end, width / getPixelsPerPoint()), {}, color);
}

void Renderer::withScissor(const Rect& window, const Painter& content) {
    beginScissor(window);
    content();
    endScissor();
}

// The window is in the target's points. Inside another scissor only the overlap remains, and each
// call needs its endScissor.
void Renderer::beginScissor(const Rect& window) {
    const Target& outer = m_outerTargets.emplace_back(m_target);
    setTarget({outer.points, outer.viewport, outer.scissor ? outer.scissor->intersection(window) : window});
}

void Renderer::endScissor() {
    // A copy, because the pop destroys the stored target.
    const Target outer = m_outerTargets.back();
    m_outerTargets.pop_back();
    setTarget(outer);
}

void Renderer::withStencil(const Stencil& stencil, const Painter& content) {
    flush();
    const GLuint layer = 1u << m_stencilDepth;
    glEnable(GL_STENCIL_TEST);
    // Limits both the clear and the marking to this layer's bit, leaving the outer layers intact.
    // At depth 1 the layer is 2, and the content is then tested against 1 and 2 together.
    glStencilMask(layer);
    glClearStencil(stencil.inverted ? static_cast<GLint>(layer) : 0);
    glClear(GL_STENCIL_BUFFER_BIT);

    // Every pixel of the stencil fails the test, so it shows nothing and only marks its layer.
    glStencilFunc(GL_NEVER, static_cast<GLint>(layer), layer);
    // A normal stencil starts clear and sets its bit where painted; an inverted one starts set and
    // zeroes it there.
    glStencilOp(stencil.inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
    m_alphaTested->setUniform("u_threshold", {stencil.alphaThreshold});
    // A discarded pixel does not reach the stencil, so with a threshold below 1 a quad marks just
    // the pixels whose alpha exceeds it. From 1 upwards whole quads mark.
    m_testsAlpha = stencil.alphaThreshold < 1;
    stencil.paint();
    m_testsAlpha = false;

    // Flushes what the stencil painted while the marking state still holds, and only then switches
    // to testing.
    testStencil(m_stencilDepth + 1);
    content();
    testStencil(m_stencilDepth - 1);
}

// Each nested stencil takes one bit, so 8 bits allow a depth of 8.
int Renderer::getStencilBits() const {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    return bits;
}

Image Renderer::paintImage(Size points, Size pixels, const Painter& content) {
    const Target outer = m_target;
    const int outerDepth = m_stencilDepth;
    // Also flushes what is waiting, which must reach the outer framebuffer before the buffer below
    // is bound.
    testStencil(0);
    Image image;
    {
        const OffscreenBuffer buffer(pixels);
        setTarget({points, {{}, pixels}});
        content();
        // The last vertices have to be drawn before the pixels are read, while the buffer is still
        // bound.
        endFrame();
        image = readPixels(pixels);
    }
    if (outer.points != Size{}) setTarget(outer);
    testStencil(outerDepth);
    return image;
}

void Renderer::setTarget(const Target& target) {
    // Comes before the assignment, because flush places the waiting vertices by the old target's
    // size.
    flush();
    m_target = target;
    const Rect& port = target.viewport;
    glViewport(whole(port.minX()), whole(port.minY()), whole(port.size.width), whole(port.size.height));
    if (!target.scissor) return glDisable(GL_SCISSOR_TEST);

    // Scissors are given in points but GL wants window pixels. With a viewport 800 pixels wide at
    // x 100 showing 400 points, the scale is 2 and x 10 becomes 120.
    const Transform toPixels = Transform::translation(port.origin) *
                               Transform::scaling(port.size.width / target.points.width, getPixelsPerPoint());
    const Rect box = toPixels.apply(*target.scissor);
    glEnable(GL_SCISSOR_TEST);
    glScissor(whole(box.minX()), whole(box.minY()), whole(box.size.width), whole(box.size.height));
}

void Renderer::setLook(Texture* texture, ShaderProgram* program, bool blends) {
    // An unchanged look lets the new vertices join the waiting ones in a single call.
    if (m_look.texture == texture && m_look.program == program && m_look.blends == blends) return;
    flush();
    m_look = {texture, program, blends};
}

void Renderer::addQuad(const Quad& quad, const Transform& transform) {
    const auto corner = [&](float x, float y) {
        // The texture's vertical axis is turned over, since images keep their top row first while
        // y grows upwards here.
        return Vertex{transform.apply(quad.rect.origin + quad.rect.size.at({x, y})), quad.tint,
                      quad.texture.origin + quad.texture.size.at({x, 1 - y})};
    };
    const Vertex bottomRight = corner(1, 0);
    const Vertex topLeft = corner(0, 1);
    m_vertices.insert(m_vertices.end(), {corner(0, 0), bottomRight, topLeft, topLeft, bottomRight, corner(1, 1)});
}

void Renderer::flush(const Transform& toWindow) {
    if (m_vertices.empty()) return;
    // Maps 0 to the target's size onto GL's -1 to 1: at a width of 400, x 300 becomes 300 * 2 /
    // 400 - 1 = 0.5.
    const Transform toClip{2 / m_target.points.width, 0, 0, 2 / m_target.points.height, -1, -1};
    // If the program cannot be used, the vertices are dropped all the same and not kept for a
    // later flush.
    if (m_look.program->use(toClip * toWindow, m_time)) {
        if (m_look.texture) m_look.texture->bind();
        // Only the upload shows that an opaque texture's pixels are damaged, and it then has none.
        const bool blends = m_look.blends || (m_look.texture && !m_look.texture->isOpaque());
        (blends ? glEnable : glDisable)(GL_BLEND);
        // The source is added unscaled because its colour is already multiplied by its alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        // GL reads straight from this list at the draw call, so it must not change until then.
        const Vertex& first = m_vertices.front();
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texture);
        for (const GLuint attribute : {0u, 1u, 2u}) glEnableVertexAttribArray(attribute);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(m_vertices.size()));
        ++m_drawCalls;
    }
    m_vertices.clear();
}

/// From here on, pixels show only where the first `depth` stencil layers are all set.
void Renderer::testStencil(int depth) {
    flush();
    m_stencilDepth = depth;
    if (depth == 0) return glDisable(GL_STENCIL_TEST);
    // Depth 3 gives (1 << 3) - 1 = 7, the lowest three bits.
    const GLuint layers = (1u << depth) - 1;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(layers), layers);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
