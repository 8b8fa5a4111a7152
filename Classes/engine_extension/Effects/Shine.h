/// An action that sweeps a diagonal band of light across a sprite.
#pragma once

#include "engine/time/Action.h"
#include "engine_extension/Effects/Shaders.h"

class Shine {
public:
    /// The sprite has its own program back when the action ends or is stopped.
    static engine::Action create(float duration, const ShineBand& band);
};
