/// Frame animations made from numbered sprite frames, and kept by name.
#pragma once

#include <string>

#include "engine/animation/FrameAnimation.h"

class AnimationUtil {
public:
    /// From the frames name + 1, name + 2 and so on (or 01, 02), up to the first that is missing; null without any.
    static const engine::FrameAnimation* createAnimationWithFameName(const std::string& name, float delay,
                                                                     bool twoDigits);
    static void unloadAnimation(const std::string& name);
};
