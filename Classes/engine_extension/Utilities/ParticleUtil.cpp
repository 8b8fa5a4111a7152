/*
 * An effect type leads to a file name, that to a description kept in the shared instance, and that
 * to a new particle system.
 */
#include "engine_extension/Utilities/ParticleUtil.h"

#include <array>

#include "engine/core/Shared.h"
#include "engine/services/PropertyList.h"

using namespace engine;

namespace {

constexpr const char* kFolder = "Particles/";
// The order must match ParticleType, whose values start at 1.
constexpr std::array kNames{"coin_upsidedown", "coin_water", "coin_rain", "comet", "explode", "firework"};

}  // namespace

std::string ParticleUtil::getPlistFile(ParticleType type) {
    // A type of 0 wraps to the largest index, so one comparison rejects values on both sides.
    const auto index = static_cast<std::size_t>(type) - 1;
    return index < kNames.size() ? format("%s%s.plist", kFolder, kNames[index]) : "";
}

Dictionary* ParticleUtil::getPlistData(ParticleType type) {
    RefPtr<Dictionary>& description = shared<ParticleUtil>().m_descriptions[type];
    // A failed read leaves the entry null, so the next call tries again.
    if (!description) description = plist::readDictionary(getPlistFile(type));
    return description;
}

ParticleSystem* ParticleUtil::createWithParticleType(ParticleType type) {
    const Dictionary* description = getPlistData(type);
    return description ? ParticleSystem::create(*description, kFolder) : nullptr;
}
