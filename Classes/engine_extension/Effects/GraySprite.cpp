#include "engine_extension/Effects/GraySprite.h"

#include "engine/core/Text.h"
#include "engine_extension/Effects/Shaders.h"

using namespace engine;

namespace {

std::string grayProgramSource() {
    const auto [r, g, b] = kGrayWeights;
    return format(R"(
void main() {
    vec4 texel = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(%g, %g, %g))), texel.a);
})",
                  r, g, b);
}

}  // namespace

GraySprite::GraySprite(SpriteFrame* frame) : Sprite(frame) {
    setShaderProgram(ShaderProgram::create(grayProgramSource()));
}
