#include "engine_extension/Effects/Shaders.h"

using namespace engine;

namespace {

struct Source {
    const char* name;
    const char* text;
};

/// In the order of Shaders::Key.
constexpr std::array<Source, 6> kSources{{
    {"flash", R"(
uniform vec3 u_flashColor;
uniform float u_flashTime;
void main() {
    vec4 c = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(c.rgb + (u_flashColor - c.rgb) * u_flashTime * c.a, c.a);
})"},
    {"blur", R"(
uniform vec2 u_step;
uniform vec4 u_subtract;
vec4 pair(float steps) {
    return texture2D(u_texture, v_texCoord - steps * u_step) + texture2D(u_texture, v_texCoord + steps * u_step);
}
void main() {
    vec4 sum = 0.08 * pair(0.0) + 0.15 * pair(1.0) + 0.12 * pair(2.0) + 0.09 * pair(3.0) + 0.05 * pair(4.0);
    gl_FragColor = (sum - u_subtract) * v_color;
})"},
    {"laser", R"(
void main() {
    float pulse = max(abs(sin(u_time)), 0.3);
    float fromAxis = abs(v_texCoord.x - 0.5);
    float red = pulse / max(fromAxis, 0.0001) * 0.6;
    gl_FragColor = vec4(red, red * 0.3 * pulse, red * (1.0 - v_texCoord.y) * pulse, min((0.5 - fromAxis) / 0.2, 1.0));
})"},
    {"lighting", R"(
uniform vec4 u_multiply;
uniform vec4 u_add;
void main() {
    vec4 c = v_color * texture2D(u_texture, v_texCoord);
    gl_FragColor = c * u_multiply + vec4(u_add.rgb * c.a, 0.0);
})"},
    {"colorMatrix", R"(
uniform mat4 u_matrix;
void main() { gl_FragColor = u_matrix * (v_color * texture2D(u_texture, v_texCoord)); })"},
    {"shine", R"(
uniform float u_width;
uniform vec2 u_from;
uniform vec2 u_to;
uniform vec4 u_color1;
uniform vec4 u_color2;
uniform vec4 u_color3;
uniform vec3 u_stops;
uniform float u_progress;
void main() {
    vec4 c = v_color * texture2D(u_texture, v_texCoord);
    vec2 axis = u_to - u_from;
    float pattern = abs(axis.x);
    vec2 place = v_position - vec2(u_progress * (pattern + u_width) - pattern, 0.0);
    vec2 low = min(u_from, u_to) - vec2(pattern, 0.0);
    vec2 high = max(u_from, u_to) + vec2(pattern, 0.0);
    float g = dot(axis, place - u_from) / dot(axis, axis);
    if (all(greaterThanEqual(place, low)) && all(lessThanEqual(place, high)) && g >= u_stops.x && g <= u_stops.z) {
        vec4 light = g <= u_stops.y ? mix(u_color1, u_color2, (g - u_stops.x) / (u_stops.y - u_stops.x))
                                    : mix(u_color2, u_color3, (g - u_stops.y) / (u_stops.z - u_stops.y));
        c.rgb += c.a * light.a * light.rgb;
    }
    gl_FragColor = c;
})"},
}};

std::vector<float> unit(Pixel color) {
    return {color.r / 255.f, color.g / 255.f, color.b / 255.f, color.a / 255.f};
}

void reload(const Source& source) {
    if (ShaderProgram* program = shared<ShaderCache>().find(source.name)) program->reset();
}

}  // namespace

ShaderProgram* Shaders::loadCustomShader(Key key) {
    const Source& source = kSources[static_cast<std::size_t>(key)];
    return shared<ShaderCache>().findOrAdd(source.name, source.text);
}

void Shaders::reloadCustomShader(Key key) {
    reload(kSources[static_cast<std::size_t>(key)]);
}

void Shaders::reloadAllCustomShader() {
    for (const Source& source : kSources) reload(source);
}

void Shaders::setShine(float width, Point from, Point to, const ShineBand& band, float time) {
    ShaderProgram* program = programForKey(Key::Shine);
    program->setUniform("u_width", {width});
    program->setUniform("u_from", {from.x, from.y});
    program->setUniform("u_to", {to.x, to.y});
    program->setUniform("u_color1", unit(band.colors[0]));
    program->setUniform("u_color2", unit(band.colors[1]));
    program->setUniform("u_color3", unit(band.colors[2]));
    program->setUniform("u_stops", {band.positions.begin(), band.positions.end()});
    program->setUniform("u_progress", {time});
}

void Shaders::setFlash(float r, float g, float b, float time) {
    programForKey(Key::Flash)->setUniform("u_flashColor", {r, g, b});
    programForKey(Key::Flash)->setUniform("u_flashTime", {time});
}

void Shaders::setBlur(Size textureSize, Size blurSize, const std::array<float, 4>& subtract) {
    ShaderProgram* program = programForKey(Key::Blur);
    program->setUniform("u_step", {blurSize.width / textureSize.width, blurSize.height / textureSize.height});
    program->setUniform("u_subtract", {subtract.begin(), subtract.end()});
}

void Shaders::setLighting(Pixel multiply, Pixel add) {
    programForKey(Key::Lighting)->setUniform("u_multiply", unit(multiply));
    programForKey(Key::Lighting)->setUniform("u_add", unit(add));
}

void Shaders::setColorMatrix(const std::array<float, 16>& matrix) {
    programForKey(Key::ColorMatrix)->setUniform("u_matrix", {matrix.begin(), matrix.end()});
}

void Shaders::setGray() {
    const auto [r, g, b] = kGrayWeights;
    setColorMatrix({r, r, r, 0, g, g, g, 0, b, b, b, 0, 0, 0, 0, 1});
}
