/// What beams and blasts have in common: a front that spreads from frame to frame, and then a fade.
#pragma once

#include "engine/scene/Node.h"
#include "engine/time/Actions.h"

inline constexpr std::string_view kFrontStep = "front";
inline constexpr std::uint8_t kBeamOpacity = 153;

inline bool isSpreading(const engine::Node& effect) {
    return effect.isScheduled(kFrontStep);
}

inline void endFront(engine::Node& effect, float fadeSeconds) {
    effect.unschedule(kFrontStep);
    effect.runAction(sequence(engine::fadeTo(fadeSeconds, 0), engine::removeSelf()));
}
