/// A change to a node over time, as a value: copy it, combine it, run it on any number of nodes.
#pragma once

#include <functional>
#include <memory>

namespace engine {

class Node;

/// One run of an action on one node.
struct Playback {
    Node& node;
    bool stopped = false;
};

/// An action only describes. Starting it notes where the node stands and gives a step, which holds the state of that
/// run. See Actions.h for the actions themselves, and `tween` there for making a new one.
class Action {
public:
    /// Gets the seconds since the start: exactly the duration when the run ends, and outside that span under an ease
    /// that overshoots.
    using Step = std::function<void(double)>;
    using Starter = std::function<Step(Playback&)>;

    /// Does nothing and takes no time.
    Action() = default;
    Action(double duration, Starter starter)
        : m_duration(duration > 0 ? duration : 0), m_starter(std::make_shared<const Starter>(std::move(starter))) {}

    /// In seconds; infinite for an action that repeats for ever.
    double duration() const { return m_duration; }
    Step start(Playback& playback) const {
        if (!m_starter) return [](double) {};
        return (*m_starter)(playback);
    }

private:
    double m_duration = 0;
    std::shared_ptr<const Starter> m_starter;
};

}  // namespace engine
