/// Six colour effects for sprites, each a program in the shader cache, with a setter for its parameters.
#pragma once

#include <array>

#include "engine/graphics/Image.h"
#include "engine/graphics/ShaderProgram.h"

/// A band of light across a picture. Its colours are not premultiplied.
struct ShineBand {
    std::array<engine::Pixel, 3> colors;
    /// Where each colour lies across the band, from 0 to 1, in rising order.
    std::array<float, 3> positions;
};

/// What red, green and blue each give to the brightness of a grey.
inline constexpr std::array<float, 3> kGrayWeights{0.299f, 0.587f, 0.114f};

class Shaders {
public:
    enum class Key { Flash, Blur, Laser, Lighting, ColorMatrix, Shine };

    static engine::ShaderProgram* loadCustomShader(Key key);
    static engine::ShaderProgram* programForKey(Key key) { return loadCustomShader(key); }
    static void reloadCustomShader(Key key);
    static void reloadAllCustomShader();

    /// The band lies from `from` to `to`, and crosses a picture of that width as the time goes from 0 to 1.
    static void setShine(float width, engine::Point from, engine::Point to, const ShineBand& band, float time);
    /// Time 0 is the plain picture and time 1 the flat colour.
    static void setFlash(float r, float g, float b, float time);
    static void setBlur(engine::Size textureSize, engine::Size blurSize, const std::array<float, 4>& subtract);
    static void setLighting(engine::Pixel multiply, engine::Pixel add);
    /// Column-major.
    static void setColorMatrix(const std::array<float, 16>& matrix);
    /// Turns the colours into the grey of `kGrayWeights`.
    static void setGray();
};
