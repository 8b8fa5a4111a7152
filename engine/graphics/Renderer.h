/// Draws with OpenGL ES 2.0 and premultiplied alpha, gathering consecutive shapes that look alike into one call.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Texture.h"

namespace engine {

class View;

Pixel premultiplied(Color color, std::uint8_t opacity);

/// A rectangle of a node's space, and the part of a texture that it shows.
struct Quad {
    Rect rect;
    /// In fractions of the texture, from its top left; a negative size mirrors.
    Rect texture{0, 0, 1, 1};
    /// Premultiplied. With an alpha of 0 it adds light to what lies below.
    Pixel tint{255, 255, 255, 255};
};

class Renderer {
public:
    Renderer();

    /// Clears the surface to black and maps the design onto the view's viewport.
    void beginFrame(const View& view);
    void endFrame();
    /// The surface as last drawn.
    Image readFrame();
    /// The draw calls since the frame began.
    int getDrawCalls() const { return m_drawCalls; }
    /// The device pixels that a point covers on what is being drawn to.
    float getPixelsPerPoint() const { return m_target.viewport.size.height / m_target.points.height; }
    /// What `u_time` says in shaders.
    void advanceTime(float seconds) { m_time += seconds; }
    /// After a lost context: textures and programs are made again as they are next drawn with.
    void restoreContext();

    void drawQuad(Texture& texture, const Quad& quad, const Transform& world, ShaderProgram* program = nullptr);
    void fillRect(const Rect& rect, const Transform& world, Color color, std::uint8_t opacity);
    /// The polygon must be convex.
    void fillPolygon(std::span<const Point> corners, const Transform& world, Pixel color);
    /// The width is in device pixels.
    void drawLine(Point from, Point to, const Transform& world, float width, Pixel color);

    using Painter = std::function<void()>;
    /// Shows only what falls inside the rectangle, in points of the window, and inside any scissor already set.
    void withScissor(const Rect& window, const Painter& content);
    /// The same for what is drawn until the matching `endScissor`.
    void beginScissor(const Rect& window);
    void endScissor();

    struct Stencil {
        Painter paint;
        bool inverted = false;
        /// Below 1, only pixels whose alpha is above it count as painted.
        float alphaThreshold = 1;
    };
    /// Shows the content only where the stencil paints, or only where it does not. Needs a free stencil layer.
    void withStencil(const Stencil& stencil, const Painter& content);
    /// How deep stencils can nest, and how deep they do now.
    int getStencilBits() const;
    int getStencilDepth() const { return m_stencilDepth; }

    /// Paints, on a transparent ground, into an image of so many points and pixels.
    Image paintImage(Size points, Size pixels, const Painter& content);

private:
    struct Vertex {
        Point position;
        Pixel color;
        Point texture;
    };
    struct Target {
        Size points;
        Rect viewport;
        std::optional<Rect> scissor;
    };
    struct Look {
        RefPtr<Texture> texture;
        ShaderProgram* program = nullptr;
        bool blends = true;
    };

    void setTarget(const Target& target);
    void setLook(Texture* texture, ShaderProgram* program, bool blends);
    void addQuad(const Quad& quad, const Transform& transform);
    void flush(const Transform& toWindow = {});
    void testStencil(int depth);

    RefPtr<ShaderProgram> m_textured;
    RefPtr<ShaderProgram> m_flat;
    RefPtr<ShaderProgram> m_alphaTested;
    bool m_testsAlpha = false;

    std::vector<Vertex> m_vertices;
    Look m_look;
    Target m_target;
    std::vector<Target> m_outerTargets;  // One for each scissor begun and not yet ended.
    Size m_frameSize;
    int m_stencilDepth = 0;
    int m_drawCalls = 0;
    float m_time = 0;
};

}  // namespace engine
