/// The stock particle effects, whose descriptions are read once.
#pragma once

#include <map>
#include <string>

#include "engine/animation/ParticleSystem.h"

enum class ParticleType { CoinUpsideDown = 1, CoinWater, CoinRain, Comet, Explode, Firework };

class ParticleUtil {
public:
    /// Empty for a value that is no type.
    static std::string getPlistFile(ParticleType type);
    static engine::Dictionary* getPlistData(ParticleType type);
    /// Null when there is no description.
    static engine::ParticleSystem* createWithParticleType(ParticleType type);

private:
    std::map<ParticleType, engine::RefPtr<engine::Dictionary>> m_descriptions;
};
