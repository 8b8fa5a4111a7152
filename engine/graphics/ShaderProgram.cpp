/*
 * Links a GL program from the shared vertex shader and a fragment source on first use, then on
 * each use makes it current and sends the matrix, the time and the stored uniforms. The GL name
 * tells whether linking was tried. A reset empties it, so the next use links anew, and the uniform
 * values outlast that because they live in the object. The cache holds a reference to each program
 * under its key.
 */
#include "engine/graphics/ShaderProgram.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat3 u_toClip;
varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_position;
void main() {
    gl_Position = vec4((u_toClip * vec3(a_position, 1.0)).xy, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
    v_position = a_position;
})";

// Goes in front of the fragment source, which therefore must not declare these names again or
// carry a #version line, since that has to come first.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
uniform float u_time;
varying vec4 v_color;
varying vec2 v_texCoord;
varying vec2 v_position;
)";

// Deleting an attached shader only marks it, so it lives as long as the program needs it. A source
// that does not compile shows up later, as a failed link.
void attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

// The number of floats picks the type: 3 go to a vec3, 16 to a mat4. GL ignores a location of -1,
// so a name that the shader does not use does no harm.
void upload(GLint location, const std::vector<float>& values) {
    switch (values.size()) {
        case 1: return glUniform1fv(location, 1, values.data());
        case 2: return glUniform2fv(location, 1, values.data());
        case 3: return glUniform3fv(location, 1, values.data());
        case 4: return glUniform4fv(location, 1, values.data());
        case 16: return glUniformMatrix4fv(location, 1, GL_FALSE, values.data());
        default: check(false, "a uniform has one to four floats, or sixteen");
    }
}

}  // namespace

bool ShaderProgram::use(const Transform& toClip, float time) {
    // A failed link keeps its name, so it is neither tried nor logged again on every draw until a
    // reset.
    if (!m_name) link();
    if (!m_linked) return false;
    glUseProgram(m_name.get());
    // GL reads this by columns, so the translation comes last: with no scaling and tx, ty of 5, 7
    // the point (1, 1) goes to (6, 8).
    const std::array<float, 9> matrix{toClip.a, toClip.b, 0, toClip.c, toClip.d, 0, toClip.tx, toClip.ty, 1};
    glUniformMatrix3fv(m_transformLocation, 1, GL_FALSE, matrix.data());
    glUniform1f(m_timeLocation, time);
    for (const auto& [name, values] : m_uniforms) upload(glGetUniformLocation(m_name.get(), name.c_str()), values);
    return true;
}

void ShaderProgram::link() {
    const GLuint program = glCreateProgram();
    m_name.reset(program, [](unsigned old) { glDeleteProgram(old); });
    attach(program, GL_VERTEX_SHADER, kVertexSource);
    attach(program, GL_FRAGMENT_SHADER, kFragmentPrelude + m_fragmentSource);
    // Slots take effect only at linking, so they are bound before it. Every program then shares
    // the same three.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    m_linked = linked == GL_TRUE;
    if (!m_linked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        return logWarning("a shader program does not link: %s", reason.data());
    }
    m_transformLocation = glGetUniformLocation(program, "u_toClip");
    m_timeLocation = glGetUniformLocation(program, "u_time");
}

ShaderProgram* ShaderCache::find(std::string_view key) const {
    const auto entry = m_programs.find(key);
    return entry == m_programs.end() ? nullptr : entry->second.get();
}

// The source counts only for a new key; under a known one the first program comes back, whatever
// source is given.
ShaderProgram* ShaderCache::findOrAdd(std::string_view key, std::string_view fragmentSource) {
    if (ShaderProgram* program = find(key)) return program;
    return m_programs[std::string(key)] = ShaderProgram::create(fragmentSource);
}

}  // namespace engine
