/*
 * Bends the time that an action sees. Most curves are written as ease-ins, which out and inOut
 * mirror into the other forms, and easeValue picks one by its enum value. The ease overloads wrap
 * an action: the time of each frame becomes a share of the duration, goes through the curve and is
 * scaled back before the inner step gets it. easeOut does the same with a power curve.
 */
#include <cmath>
#include <numbers>

#include "engine/time/Actions.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Overshoots by a tenth of the way; a curve that overshoots at both ends needs more for the same effect.
constexpr float kOvershoot = 1.70158f;
constexpr float kOvershootBothEnds = kOvershoot * 1.525f;
constexpr float kElasticPeriod = 0.3f;

float sineIn(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponentialIn(float t) {
    // exp2(-10) is about 0.001 and not 0, so the start is pinned by hand.
    return t == 0 ? 0 : std::exp2(10 * (t - 1));
}

auto backIn(float overshoot) {
    // The result is negative until t reaches overshoot / (overshoot + 1), about 0.63 for
    // kOvershoot, so the motion first backs away from its goal.
    return [overshoot](float t) { return t * t * ((overshoot + 1) * t - overshoot); };
}

/// A fall and three ever smaller bounces, all under the same gravity.
float bounceOut(float t) {
    const float x = t * 2.75f;
    // An arc is a parabola that lies `height` below 1 at x = top and climbs back to 1 where the
    // next piece begins. The second one, around 1.5, is 1 - 1/4 = 0.75 at its lowest and 0.75 +
    // 0.25 = 1 at x = 1 and x = 2, so the pieces join without a jump.
    const auto arc = [x](float top, float height) { return 1 - height + (x - top) * (x - top); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.f / 4);
    if (x < 2.5f) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

float out(const auto& in, float t) {
    return 1 - in(1 - t);
}

float inOut(const auto& in, float t) {
    // The first half plays the curve at double speed and half height; the second is the same
    // turned about the middle. At t = 0.75 it gives 1 - in(0.5) / 2.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float easeValue(Ease curve, float t) {
    // Both ends are returned exactly, since not every formula meets them: ElasticOut would come to
    // about 1.0005 at t = 1.
    if (t == 0 || t == 1) return t;
    switch (curve) {
        case Ease::SineIn: return sineIn(t);
        case Ease::SineOut: return out(sineIn, t);
        case Ease::SineInOut: return inOut(sineIn, t);
        case Ease::ExponentialIn: return exponentialIn(t);
        case Ease::ExponentialOut: return out(exponentialIn, t);
        case Ease::ExponentialInOut: return inOut(exponentialIn, t);
        case Ease::BackIn: return backIn(kOvershoot)(t);
        case Ease::BackOut: return out(backIn(kOvershoot), t);
        case Ease::BackInOut: return inOut(backIn(kOvershootBothEnds), t);
        case Ease::BounceOut: return bounceOut(t);
        case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kElasticPeriod);
    }
    return t;
}

Action ease(Ease curve, const Action& action) {
    return ease([curve](float t) { return easeValue(curve, t); }, action);
}

Action ease(std::function<float(float)> curve, const Action& action) {
    const double duration = action.duration();
    // With no length, or an endless one, there is no share of the way to bend: time / duration
    // would be 0 / 0, or stay at 0 for good.
    if (duration == 0 || std::isinf(duration)) return action;
    return {duration, [curve = std::move(curve), action, duration](Playback& playback) -> Action::Step {
                return [curve, duration, step = action.start(playback)](double time) {
                    // The end is passed on untouched, so the inner action finishes exactly even if
                    // the curve or float rounding misses 1. In between, a curve that overshoots
                    // hands the inner step times below 0 or beyond the duration.
                    step(time == duration ? duration : duration * curve(static_cast<float>(time / duration)));
                };
            }};
}

Action easeOut(const Action& action, float rate) {
    // At rate 2, a t of 0.25 gives 0.5. The test also catches a negative t, which an overshooting
    // ease around this one can pass in and for which pow with a broken exponent gives NaN.
    return ease([rate](float t) { return t > 0 ? std::pow(t, 1 / rate) : 0; }, action);
}

}  // namespace engine
