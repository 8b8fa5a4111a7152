#include "engine/time/ActionPlayer.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

void advance(RunningAction& action, float dt) {
    if (action.playback.stopped || !action.playback.node.isRunning()) return;
    // The step may remove the node, which must outlast it.
    const RefPtr<Node> keptAlive = &action.playback.node;
    action.elapsed = std::min(action.elapsed + dt, action.duration);
    action.step(action.elapsed);
    if (action.elapsed == action.duration) action.playback.stopped = true;
}

}  // namespace

std::shared_ptr<RunningAction> ActionPlayer::play(Node& node, const Action& action, int tag) {
    auto running = std::make_shared<RunningAction>(RunningAction{{node}, action.duration(), tag});
    running->step = action.start(running->playback);
    m_running.push_back(running);
    return running;
}

void ActionPlayer::update(float dt) {
    // NOLINTNEXTLINE(modernize-loop-convert): a step may add to the list.
    for (std::size_t i = 0, count = m_running.size(); i < count; ++i) advance(*m_running[i], dt);

    // What an ended action captured may stop or start others as it dies, so it dies after the list is whole again.
    std::vector<Action::Step> ended;
    std::erase_if(m_running, [&ended](const auto& action) {
        if (action->playback.stopped) ended.push_back(std::exchange(action->step, nullptr));
        return action->playback.stopped;
    });
}

void ActionPlayer::clear() {
    for (const auto& action : std::exchange(m_running, {})) {
        action->playback.stopped = true;
        action->step = nullptr;
    }
}

}  // namespace engine
