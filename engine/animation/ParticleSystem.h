/// A burst or a stream of small pictures, as a property list describes it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Dictionary.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Each particle's state is a function of its number and the time, so stepping costs nothing until it is drawn.
class ParticleSystem final : public Node {
public:
    /// A system whose file is missing or damaged is empty and finishes at once.
    static ParticleSystem* create(std::string_view file);
    /// The texture is looked for in the folder, which ends with a slash.
    static ParticleSystem* create(const Dictionary& description, std::string_view folder);

    ParticleSystem();

    void setAutoRemoveOnFinish(bool remove) { m_removesItself = remove; }
    /// All have been emitted, and the last has died.
    bool isFinished() const;

private:
    /// Drawn evenly between the two, for each particle.
    struct Range {
        float low = 0;
        float high = 0;
    };

    bool read(const Dictionary& description, std::string_view folder);
    void update(float dt);
    void draw(Renderer& renderer, const Transform& world) override;
    void drawParticle(Renderer& renderer, const Transform& world, std::uint32_t number, float age) const;

    RefPtr<Texture> m_texture;
    int m_count = 0;
    float m_duration = 0;
    Range m_life, m_x, m_y, m_angle, m_speed, m_size, m_rotation, m_spin;
    Point m_gravity;
    float m_drag = 0;
    float m_sway = 0;
    float m_endScale = 1;
    float m_fadeIn = 0;
    float m_fadeOut = 0;
    bool m_additive = false;
    std::vector<Color> m_colors;

    std::uint32_t m_seed;
    double m_time = 0;
    bool m_removesItself = false;
};

}  // namespace engine
