#include "engine_extension/Effects/Shine.h"

#include "engine/sprites/Sprite.h"
#include "engine/time/Actions.h"

using namespace engine;

namespace {

/// Lends a sprite the shine program for as long as the run that holds it lasts.
class ProgramLoan {
public:
    explicit ProgramLoan(Sprite* sprite) : m_sprite(sprite), m_own(sprite->getShaderProgram()) {
        sprite->setShaderProgram(Shaders::programForKey(Shaders::Key::Shine));
    }
    ProgramLoan(const ProgramLoan&) = delete;
    ProgramLoan& operator=(const ProgramLoan&) = delete;
    ~ProgramLoan() {
        if (m_sprite) m_sprite->setShaderProgram(m_own);
    }

private:
    WeakPtr<Sprite> m_sprite;
    RefPtr<ShaderProgram> m_own;
};

}  // namespace

Shine Shine::create(float duration, Pixel color1, Pixel color2, Pixel color3, const std::array<float, 3>& positions) {
    Shine shine;
    shine.initWithColors(duration, color1, color2, color3, positions);
    return shine;
}

void Shine::initWithColors(float duration, Pixel color1, Pixel color2, Pixel color3,
                           const std::array<float, 3>& positions) {
    m_duration = duration;
    m_band = {{color1, color2, color3}, positions};
}

Shine::operator Action() const {
    return tween(m_duration, [band = m_band](Node& node) -> Progress {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        const auto sweep = [band, size = node.getContentSize(),
                            loan = sprite ? std::make_shared<ProgramLoan>(sprite) : nullptr](float t) {
            Shaders::setShine(size.width, {0, size.height}, {size.height, 0}, band, t);
        };
        sweep(0);
        return sweep;
    });
}
