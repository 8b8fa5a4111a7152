/// Frames shown one after another on a sprite.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/sprites/Sprite.h"
#include "engine/time/Actions.h"

namespace engine {

struct FrameAnimation {
    std::vector<RefPtr<SpriteFrame>> frames;
    float secondsPerFrame = 0;
};

/// The last frame stays.
inline Action animate(FrameAnimation animation) {
    // Counted before the frames are moved into the closure below.
    const auto count = static_cast<float>(animation.frames.size());
    return tween(count * animation.secondsPerFrame,
                 [count, frames = std::move(animation.frames)](Node& node) -> Progress {
                     return [count, frames, sprite = dynamic_cast<Sprite*>(&node)](float t) {
                         // Of four frames, t = 0.5 shows index 2, while t = 1 would give 4 and is
                         // held at 3. Without frames, or on a node that is no sprite, nothing
                         // changes.
                         if (sprite && count > 0)
                             sprite->setFrame(frames[static_cast<std::size_t>(std::clamp(t * count, 0.f, count - 1))]);
                     };
                 });
}

}  // namespace engine
