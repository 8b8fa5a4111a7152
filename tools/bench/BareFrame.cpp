/*
 * Draws a fixed scene straight through OpenGL ES, as a cost to set the game's frames against. The
 * constructor compiles the program, fills two plain textures and lays out one vertex list, with
 * the backdrop first and the tiles after it. draw() relies on that order to split the list into an
 * unblended call and a blended one.
 */
#include "tools/bench/BareFrame.h"

#include <GLES2/gl2.h>

#include "Model/GameData/Board/Cell.h"

using namespace engine;

namespace {

constexpr int kQuadsPerCell = 2;
constexpr int kVerticesPerQuad = 6;
constexpr Size kTileSize{80, 80};
constexpr Point kBoardCorner{24, 280};

constexpr const char* kVertexSource = R"(
attribute vec2 a_position, a_texture;
varying vec2 v_texture;
void main() { v_texture = a_texture; gl_Position = vec4(a_position, 0.0, 1.0); })";
constexpr const char* kFragmentSource = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texture); })";

GLuint makeProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexSource}, {GL_FRAGMENT_SHADER, kFragmentSource}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Locations count only from the next link, so they are bound before it; draw() addresses the
    // attributes by these numbers.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_texture");
    glLinkProgram(program);
    return program;
}

GLuint makeTexture(Size size) {
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // On a little-endian machine the bytes are red 0x40, green 0x60, blue 0x80, alpha 0xC0. No
    // colour exceeds alpha, as the premultiplied blending in draw() expects.
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height, 0xC0806040);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter wants mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

}  // namespace

BareFrame::BareFrame() : m_program(makeProgram()), m_backdrop(makeTexture(kBenchSize)), m_tile(makeTexture(kTileSize)) {
    addQuad({{}, kBenchSize});
    for (int layer = 0; layer < kQuadsPerCell; ++layer)
        for (int cell = 0; cell < kCellCount; ++cell)
            addQuad({kBoardCorner + kTileSize.at({columnOf(cell), rowOf(cell)}), kTileSize});
}

void BareFrame::addQuad(const Rect& pixels) {
    // Two triangles that share a diagonal. Each corner also serves as the texture coordinate.
    for (const Point corner : {Point{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
        const Point pixel = pixels.origin + pixels.size.at(corner);
        // Pixels become clip coordinates from -1 to 1: x = 24 of 768 gives 2 * 24 / 768 - 1 =
        // -0.9375.
        m_vertices.push_back({{2 * pixel.x / kBenchSize.width - 1, 2 * pixel.y / kBenchSize.height - 1}, corner});
    }
}

void BareFrame::draw() const {
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(m_program);
    // These are addresses in m_vertices itself, read when glDrawArrays runs.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &m_vertices.front().position);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &m_vertices.front().texture);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glDisableVertexAttribArray(2);

    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, m_backdrop);
    glDrawArrays(GL_TRIANGLES, 0, kVerticesPerQuad);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, m_tile);
    glDrawArrays(GL_TRIANGLES, kVerticesPerQuad, static_cast<GLsizei>(m_vertices.size()) - kVerticesPerQuad);
}
