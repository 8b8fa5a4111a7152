/// Steps every running action, in the order of starting.
#pragma once

#include <memory>
#include <vector>

#include "engine/time/Action.h"

namespace engine {

/// Shared by the player, which steps it, and by its node, which can stop it.
struct RunningAction {
    Playback playback;
    double duration = 0;
    int tag = 0;
    double elapsed = 0;
    Action::Step step{};
};

class ActionPlayer {
public:
    std::shared_ptr<RunningAction> play(Node& node, const Action& action, int tag);
    /// An action started during an update takes its first step in the next.
    void update(float dt);
    void clear();

private:
    std::vector<std::shared_ptr<RunningAction>> m_running;
};

}  // namespace engine
