/// Particles that play once and clear themselves away.
#pragma once

#include "GameLayer/Common/Pictures.h"
#include "engine/animation/ParticleSystem.h"

inline void addBurst(engine::Node& parent, std::string_view file, engine::Point position, int zOrder) {
    placeOn(&parent, engine::ParticleSystem::create(file), position, zOrder)->setAutoRemoveOnFinish(true);
}
