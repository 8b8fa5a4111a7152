/// The least that a frame of this game could be: one backdrop, and 162 quads in one call, straight on OpenGL.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

inline constexpr engine::Size kBenchSize{768, 1280};

/// Needs a current context, with which its textures and its program end.
class BareFrame {
public:
    BareFrame();
    void draw() const;

private:
    struct Vertex {
        engine::Point position;
        engine::Point texture;
    };

    void addQuad(const engine::Rect& pixels);

    std::vector<Vertex> m_vertices;
    unsigned m_program;
    unsigned m_backdrop;
    unsigned m_tile;
};
