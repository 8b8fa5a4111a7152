#include "engine_extension/Effects/Shake.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/time/Actions.h"

using namespace engine;

Action Shake::create(float duration, float innerStart, float innerEnd, float outerStart, float outerEnd) {
    return tween(duration, [=](Node& node) -> Progress {
        return [=, &node, home = node.getPosition()](float t) {
            if (t >= 1) return node.setPosition(home);
            const float angle = toRadians(randomBetween(0, 360));
            const float radius = randomBetween(std::lerp(innerStart, innerEnd, t), std::lerp(outerStart, outerEnd, t));
            node.setPosition(home + Point{std::cos(angle), std::sin(angle)} * radius);
        };
    });
}
