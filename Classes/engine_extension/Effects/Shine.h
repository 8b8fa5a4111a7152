/// An action that sweeps a diagonal band of light across a sprite.
#pragma once

#include "engine/time/Action.h"
#include "engine_extension/Effects/Shaders.h"

/// The colours are not premultiplied; the positions lie across the band, from 0 to 1, in rising order.
class Shine {
public:
    static Shine create(float duration, engine::Pixel color1, engine::Pixel color2, engine::Pixel color3,
                        const std::array<float, 3>& positions);
    void initWithColors(float duration, engine::Pixel color1, engine::Pixel color2, engine::Pixel color3,
                        const std::array<float, 3>& positions);

    engine::Pixel getColor1() const { return m_band.colors[0]; }
    void setColor1(engine::Pixel color) { m_band.colors[0] = color; }
    engine::Pixel getColor2() const { return m_band.colors[1]; }
    void setColor2(engine::Pixel color) { m_band.colors[1] = color; }
    engine::Pixel getColor3() const { return m_band.colors[2]; }
    void setColor3(engine::Pixel color) { m_band.colors[2] = color; }
    const std::array<float, 3>& getGradientPositions() const { return m_band.positions; }
    void setGradientPositions(const std::array<float, 3>& positions) { m_band.positions = positions; }

    /// The sweep with the colours as they are now. The sprite has its own program back when it ends or is stopped.
    operator engine::Action() const;

private:
    float m_duration = 0;
    ShineBand m_band{};
};
