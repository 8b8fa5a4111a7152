/// A node that shows filled shapes.
#pragma once

#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// Keeps a list of convex polygons in the node's own space and fills them in the order added at
// each draw. Rectangles and lines become polygons on being added, and colours are premultiplied
// there too, so drawing needs just the world transform. The shapes stay until clear is called.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// The polygon must be convex.
    void addPolygon(std::vector<Point> corners, Color color = kWhite, std::uint8_t opacity = kOpaque) {
        m_polygons.push_back({std::move(corners), premultiplied(color, opacity)});
    }
    void addRect(const Rect& rect, Color color = kWhite, std::uint8_t opacity = kOpaque) {
        // Corners go round the edge, as a convex outline needs: bottom left, bottom right, top
        // right, top left.
        addPolygon({rect.origin, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}},
                   color, opacity);
    }
    void addLine(Point from, Point to, float width, Color color = kWhite) {
        // Equal ends give no direction to lay the band along.
        if (from == to) return;
        const auto corners = bandAlong(from, to, width);
        addPolygon({corners.begin(), corners.end()}, color);
    }
    void clear() { m_polygons.clear(); }

protected:
    void draw(Renderer& renderer, const Transform& world) override {
        for (const Polygon& polygon : m_polygons) renderer.fillPolygon(polygon.corners, world, polygon.color);
    }

private:
    struct Polygon {
        std::vector<Point> corners;
        Pixel color;
    };

    std::vector<Polygon> m_polygons;
};

}  // namespace engine
