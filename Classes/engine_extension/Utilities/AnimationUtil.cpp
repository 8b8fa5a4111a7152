/*
 * Probes the sprite frame cache for numbered names until one is missing, and keeps the result in a
 * shared map.
 */
#include "engine_extension/Utilities/AnimationUtil.h"

#include <map>

#include "engine/core/Text.h"
#include "engine/sprites/SpriteFrameCache.h"

using namespace engine;

namespace {

struct Animations {
    std::map<std::string, FrameAnimation> byName;
};

}  // namespace

const FrameAnimation* AnimationUtil::createAnimationWithFameName(const std::string& name, float delay, bool twoDigits) {
    auto& known = shared<Animations>().byName;
    // A known name returns as it was first built; the delay and digit count passed now are
    // ignored.
    if (known.contains(name)) return &known[name];

    FrameAnimation animation{{}, delay};
    const auto nextName = [&] {
        return format("%s%0*zu.png", name.c_str(), twoDigits ? 2 : 1, animation.frames.size() + 1);
    };
    while (SpriteFrame* frame = shared<SpriteFrameCache>().find(nextName())) animation.frames.emplace_back(frame);
    // A failed search is not stored, so a later call looks again.
    return animation.frames.empty() ? nullptr : &(known[name] = std::move(animation));
}

void AnimationUtil::unloadAnimation(const std::string& name) {
    // Pointers handed out earlier for this name dangle from here on.
    shared<Animations>().byName.erase(name);
}
