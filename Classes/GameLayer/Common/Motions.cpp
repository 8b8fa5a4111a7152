/*
 * Composes the shared movements from basic scale, move, jump, fade and rotate actions. Each
 * function only returns an action, and nothing moves until a node runs it. The repeating ones end
 * each round where the next begins, so they don't drift.
 */
#include "GameLayer/Common/Motions.h"

#include "ZTKit/Data/ZTRandomHelper.h"
#include "ZTKit/Screen/ZTWindowLength.h"

using namespace engine;
using zentar::ZTRandomHelper;

namespace {

constexpr float kPauseBeforeBreath = 0.5f;

Action breath(Point squashed, Point stretched) {
    // The easing spans all 1.6 s as one curve, rather than each of the three scalings.
    const Action squashAndStretch =
        sequence(scaleTo(0.4f, squashed.x, squashed.y), scaleTo(0.8f, stretched.x, stretched.y), scaleTo(0.4f, 1));
    return sequence(delay(kPauseBeforeBreath), ease(Ease::SineInOut, squashAndStretch));
}

Action hop(float seconds, float height) {
    // A single jump with no sideways or upward offset, so the node lands where it stood.
    return jumpBy(seconds, {}, zentar::byWindowHeight(height), 1);
}

}  // namespace

Action breathe(float restSeconds) {
    return repeatForever(sequence(breath({1.075f, 0.875f}, {0.925f, 1.125f}), delay(restSeconds)));
}

Action breathe() {
    return breathe(ZTRandomHelper::randomFloatBetween(1, 2));
}

Action breatheGently() {
    const auto restSeconds = static_cast<float>(ZTRandomHelper::randomIntBetween(1, 3));
    // The rest comes first here, whereas breathe rests at the end of its cycle.
    return repeatForever(sequence(delay(restSeconds), breath({1.045f, 0.955f}, {0.955f, 1.045f})));
}

Action bob(float pauseSeconds) {
    return repeatForever(sequence(delay(pauseSeconds), hop(0.5f, 10), hop(0.4f, 7), hop(0.3f, 4)));
}

Action nudge(Point offset) {
    return repeatForever(sequence(moveBy(0.5f, offset), moveBy(0.5f, -offset)));
}

Action throb(float large, float small) {
    const Action beat = sequence(scaleTo(0.2f, large), scaleTo(0.2f, small));
    // A round lasts 2.9 s: 1.2 s for three beats, 0.2 s back to full size and a 1.5 s rest.
    return repeatForever(sequence(repeat(beat, 3), scaleTo(0.2f, 1), delay(1.5f)));
}

Action ripple() {
    return repeatForever(
        sequence(spawn(scaleTo(0.6f, 1.8f), fadeTo(0.6f, 0)), spawn(scaleTo(0.01f, 1), fadeTo(0.01f, 102))));
}

Action spin(float seconds, float degrees) {
    return repeatForever(rotateBy(seconds, degrees));
}

Action popIn(float seconds) {
    // Grows from whatever scale the node has, so the caller must shrink it first for the growth to
    // show.
    return ease(Ease::BackOut, scaleTo(seconds, 1));
}

Action pop(float seconds, float scale) {
    return sequence(scaleTo(seconds, scale), scaleTo(seconds, 1));
}
