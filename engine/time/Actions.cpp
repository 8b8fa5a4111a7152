/*
 * Builds actions as values: a duration and a starter that reads the node when the run begins and
 * returns the step for that run. `tween` turns seconds into progress and carries the moves, turns,
 * scalings and fades; moves also pass through `follow`, which lets several of them add up on one
 * node. `Chain` plays links one after another for `sequence`, `repeat` and `repeatForever`, while
 * `spawn` steps its actions side by side. State that changes lives in the step, so one action can
 * run on many nodes at once.
 */
#include "engine/time/Actions.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Gives the offset from the start at each progress.
using Path = std::function<Point(float)>;

Action follow(float duration, std::function<Path(Point start)> pathFrom) {
    return tween(duration, [pathFrom = std::move(pathFrom)](Node& node) -> Progress {
        // Others may move the node meanwhile. Carrying their share in `start` keeps an undisturbed move exact.
        const Point here = node.getPosition();
        return [&node, path = pathFrom(here), start = here, last = here](float t) mutable {
            // Whatever moved the node since the last step shifts the start. For a move by 100 from
            // 0, if something else adds 10 at the halfway point, the node goes from 60 to 110
            // instead of being pulled back to 100.
            start += node.getPosition() - last;
            last = start + path(t);
            node.setPosition(last);
        };
    });
}

Path line(Point offset) {
    return [offset](float t) { return offset * t; };
}

Path jumps(Point offset, float height, int count) {
    return [=](float t) {
        // Each jump is a parabola that peaks at `height` halfway and is 0 at both ends. With two
        // jumps, progress 0.25 is the top of the first and 0.5 the landing between them. At 1 the
        // remainder is 0, so the node ends exactly on `offset`.
        const float withinJump = std::fmod(t * static_cast<float>(count), 1.f);
        return offset * t + Point{0, height * 4 * withinJump * (1 - withinJump)};
    };
}

Path bezier(Point control1, Point control2, Point end) {
    return [=](float t) {
        const float u = 1 - t;
        // A cubic curve whose first point is the start itself, an offset of zero, and so has no
        // term here.
        return control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    };
}

Progress scaleTowards(Node& node, float x, float y) {
    return [&node, fromX = node.getScaleX(), fromY = node.getScaleY(), x, y](float t) {
        node.setScale(std::lerp(fromX, x, t), std::lerp(fromY, y, t));
    };
}

Progress turnBy(Node& node, float degrees) {
    return [&node, from = node.getRotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

std::uint8_t mixChannel(std::uint8_t from, std::uint8_t to, float t) {
    // An ease that overshoots gives progress above 1: from 200 to 250 at 1.2 comes to 260, which
    // is held at 255 and would wrap round without the clamp.
    return static_cast<std::uint8_t>(std::clamp(std::lround(from + static_cast<float>(to - from) * t), 0L, 255L));
}

Progress fadeBetween(Node& node, std::uint8_t from, std::uint8_t to) {
    return [&node, from, to](float t) { node.setOpacity(mixChannel(from, to, t)); };
}

/// Plays actions end to end. It never goes back to one that has ended, so a call-back fires once under any ease.
class Chain {
public:
    using Links = std::shared_ptr<const std::vector<Action>>;
    static constexpr std::size_t kEndless = std::numeric_limits<std::size_t>::max();

    /// Goes round `links` until `count` of them have played.
    Chain(Playback& playback, Links links, std::size_t count, double duration)
        : m_playback(playback), m_links(std::move(links)), m_count(count), m_duration(duration) {}

    // `time` counts from the start of the whole chain, and one call may pass several links. With
    // links of 1 s, a call-back and 2 s, a step to 1.5 finishes the first, fires the call-back and
    // gives the third 0.5.
    void operator()(double time) {
        // An empty chain has a count of 0 and never gets to the division by the number of links.
        while (m_index < m_count) {
            const Action& link = (*m_links)[m_index % m_links->size()];
            // A link may stop the run. Links that take time are then left alone, but instant ones
            // that come next still run.
            if (m_playback.stopped && link.duration() > 0) return;
            // Started only when its turn comes, so a `moveTo` sets out from where the link before
            // it left the node.
            if (!m_step) m_step = link.start(m_playback);

            const double local = time - m_linkStart;
            // The last link is never closed, so that it can follow an overshoot: in a chain of 1 s
            // and 2 s, time 3.3 gives it 2.3. Measuring from the chain's end also gives it exactly
            // its own duration there, free of rounding in the summed starts.
            if (m_index + 1 == m_count)
                return m_step(time >= m_duration ? link.duration() + (time - m_duration) : local);
            // Once the chain's time is up, earlier links are finished even if rounding leaves them
            // a little short.
            if (local < link.duration() && time < m_duration && link.duration() > 0) return m_step(local);

            // A link gets its exact end before the next one starts, however far the step went past
            // it.
            m_step(link.duration());
            m_step = nullptr;
            m_linkStart += link.duration();
            ++m_index;
            // Going round without time passing would never end.
            if (m_count == kEndless && link.duration() == 0) return;
        }
    }

private:
    // Lives in the `RunningAction` beside the step, which `ActionPlayer` holds by shared pointer,
    // so its address stays put.
    Playback& m_playback;
    Links m_links;
    std::size_t m_count;
    double m_duration;
    std::size_t m_index = 0;
    double m_linkStart = 0;
    Action::Step m_step;
};

Action chain(std::vector<Action> actions, std::size_t count, double duration) {
    // Runs share the links, which are constant, and each run gets a `Chain` with its own position.
    auto links = std::make_shared<const std::vector<Action>>(std::move(actions));
    return {duration, [=](Playback& playback) -> Action::Step { return Chain(playback, links, count, duration); }};
}

}  // namespace

Action tween(float duration, std::function<Progress(Node&)> begin) {
    return {duration, [duration, begin = std::move(begin)](Playback& playback) -> Action::Step {
                return [duration, progress = begin(playback.node)](double time) {
                    // A tween without duration goes straight to its end, which also avoids
                    // dividing 0 by 0.
                    progress(duration > 0 ? static_cast<float>(time / duration) : 1);
                };
            }};
}

Action moveBy(float duration, Point offset) {
    return follow(duration, [=](Point) { return line(offset); });
}

Action moveTo(float duration, Point position) {
    // The offset is fixed when the run starts, so movement added by others also shifts where it
    // ends.
    return follow(duration, [=](Point start) { return line(position - start); });
}

Action jumpBy(float duration, Point offset, float height, int count) {
    return follow(duration, [=](Point) { return jumps(offset, height, count); });
}

Action bezierBy(float duration, Point control1, Point control2, Point offset) {
    return follow(duration, [=](Point) { return bezier(control1, control2, offset); });
}

Action bezierTo(float duration, Point control1, Point control2, Point position) {
    // The control points are positions too and have to become offsets from the start, as `bezier`
    // expects.
    return follow(duration, [=](Point start) { return bezier(control1 - start, control2 - start, position - start); });
}

Action scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) { return scaleTowards(node, scaleX, scaleY); });
}

Action rotateTo(float duration, float degrees) {
    // Takes the shorter way round: from 350 to 10 the difference of -340 becomes 20, and the node
    // ends at 370.
    return tween(duration,
                 [=](Node& node) { return turnBy(node, std::remainder(degrees - node.getRotation(), 360.f)); });
}

Action rotateBy(float duration, float degrees) {
    return tween(duration, [=](Node& node) { return turnBy(node, degrees); });
}

Action fadeTo(float duration, std::uint8_t opacity) {
    return tween(duration, [=](Node& node) { return fadeBetween(node, node.getOpacity(), opacity); });
}

Action fadeIn(float duration) {
    // Starts from 0 whatever the opacity is now, unlike `fadeTo`, which starts from the current
    // one.
    return tween(duration, [](Node& node) { return fadeBetween(node, 0, kOpaque); });
}

Action fadeOut(float duration) {
    return tween(duration, [](Node& node) { return fadeBetween(node, kOpaque, 0); });
}

Action tintTo(float duration, Color color) {
    return tween(duration, [color](Node& node) -> Progress {
        return [&node, from = node.getColor(), color](float t) {
            node.setColor(
                {mixChannel(from.r, color.r, t), mixChannel(from.g, color.g, t), mixChannel(from.b, color.b, t)});
        };
    });
}

Action delay(float duration) {
    return {duration, [](Playback&) -> Action::Step { return [](double) {}; }};
}

Action call(std::function<void()> callback) {
    // Calling an empty `std::function` would throw, so this gives an action that does nothing.
    if (!callback) return {};
    return callWithNode([callback = std::move(callback)](Node&) { callback(); });
}

Action callWithNode(std::function<void(Node&)> callback) {
    return {0, [callback = std::move(callback)](Playback& playback) -> Action::Step {
                return [&node = playback.node, callback, done = false](double) mutable {
                    // The last link of a chain can be stepped again under an ease. The flag is set
                    // before the call, and each run has its own.
                    if (!std::exchange(done, true)) callback(node);
                };
            }};
}

Action show() {
    return callWithNode([](Node& node) { node.setVisible(true); });
}

Action hide() {
    return callWithNode([](Node& node) { node.setVisible(false); });
}

Action placeAt(Point position) {
    return callWithNode([position](Node& node) { node.setPosition(position); });
}

Action removeSelf() {
    return callWithNode([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration += action.duration();
    // Read before the vector is moved, because the order in which arguments are evaluated is not
    // fixed.
    const std::size_t count = actions.size();
    return chain(std::move(actions), count, duration);
}

Action spawn(std::vector<Action> actions) {
    double duration = 0;
    for (const Action& action : actions) duration = std::max(duration, action.duration());

    return {duration, [duration, actions = std::move(actions)](Playback& playback) -> Action::Step {
                struct Track {
                    Action::Step step;
                    double duration;
                };
                std::vector<Track> tracks;
                // All tracks start before any takes a step, so each one reads the node as it was
                // at the beginning.
                for (const Action& action : actions) tracks.push_back({action.start(playback), action.duration()});

                return [duration, tracks = std::move(tracks)](double time) mutable {
                    for (Track& track : tracks) {
                        if (!track.step) continue;
                        // A shorter track ends and lets go of the node; the longest follows an overshoot.
                        const bool ends = track.duration < duration && time >= track.duration;
                        // With tracks of 1 s and 3 s, a step to 1.2 gives the first exactly 1 and
                        // then drops it.
                        track.step(ends ? track.duration : time);
                        if (ends) track.step = nullptr;
                    }
                };
            }};
}

Action repeat(const Action& action, int times) {
    if (times <= 0) return {};
    // The action starts afresh each round, so a move by 10 played three times covers 30.
    return chain({action}, static_cast<std::size_t>(times), action.duration() * times);
}

Action repeatForever(const Action& action) {
    // The elapsed time never reaches an infinite duration, so the run lasts until it is stopped.
    return chain({action}, Chain::kEndless, std::numeric_limits<double>::infinity());
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

}  // namespace engine
