/// The actions: `node->runAction(sequence(delay(1), ease(Ease::BackOut, scaleTo(0.3f, 1)), call([] { ... })))`.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/time/Action.h"

namespace engine {

/// Gets the progress: 0 to 1, and beyond both under an ease that overshoots.
using Progress = std::function<void(float)>;

/// The general timed action: `begin` runs when it starts, and what that returns runs on each frame.
Action tween(float duration, std::function<Progress(Node&)> begin);

// Moves shift the node by their share of the way, so several on one node add up.
Action moveBy(float duration, Point offset);
Action moveTo(float duration, Point position);
Action jumpBy(float duration, Point offset, float height, int jumps);
Action bezierBy(float duration, Point control1, Point control2, Point offset);
Action bezierTo(float duration, Point control1, Point control2, Point position);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
/// Turns the short way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);
/// From the opacity that the node has.
Action fadeTo(float duration, std::uint8_t opacity);
/// From 0 to 255, and from 255 to 0, whatever opacity the node has.
Action fadeIn(float duration);
Action fadeOut(float duration);
Action tintTo(float duration, Color color);
Action delay(float duration);

// These take no time.
Action call(std::function<void()> callback);
Action callWithNode(std::function<void(Node&)> callback);
Action show();
Action hide();
Action placeAt(Point position);
Action removeSelf();

/// One after another. When a call-back stops the run, the instant actions right behind it still happen.
Action sequence(std::vector<Action> actions);
template <std::same_as<Action>... Rest>
Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

/// All at once; lasts as long as the longest.
Action spawn(std::vector<Action> actions);
template <std::same_as<Action>... Rest>
Action spawn(Action first, Rest... rest) {
    return spawn(std::vector<Action>{std::move(first), std::move(rest)...});
}

Action repeat(const Action& action, int times);
Action repeatForever(const Action& action);

/// The call-back, so many seconds from the start.
Action after(float seconds, std::function<void()> callback);

enum class Ease {
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceOut,
    ElasticOut,
};

/// The curve itself: 0 at 0 and 1 at 1.
float easeValue(Ease curve, float t);

Action ease(Ease curve, const Action& action);
Action ease(std::function<float(float)> curve, const Action& action);
/// The progress to the power of 1 / rate.
Action easeOut(const Action& action, float rate);

}  // namespace engine
