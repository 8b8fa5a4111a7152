/// Calls steps every frame, at an interval or once, each for as long as its owner lives.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Shared.h"

namespace engine {

class Node;

/// A step is known by its owner and its name. The steps of a node wait while it is outside the running scene.
class Scheduler {
public:
    /// Gets the seconds since it last ran.
    using Step = std::function<void(float)>;

    /// An interval of 0 is every frame. Scheduling a step again replaces it and keeps the time it has waited.
    void schedule(Object* owner, std::string_view name, Step step, float interval = 0);
    void scheduleOnce(Object* owner, std::string_view name, float delay, std::function<void()> call);
    void unschedule(const Object* owner, std::string_view name);
    void unscheduleAll(const Object* owner);
    bool isScheduled(const Object* owner, std::string_view name) const;

    /// Runs the call on the engine thread in the next frame. Any thread may post.
    void post(std::function<void()> call);

    /// What is scheduled during an update first runs in the next.
    void update(float dt);
    void clear();

private:
    struct Timer {
        WeakPtr<Object> owner;  // Null once the timer has ended.
        const Node* node = nullptr;
        std::string name;
        std::shared_ptr<Step> step;
        float interval = 0;
        float waited = 0;
        bool once = false;
    };

    Timer* find(const Object* owner, std::string_view name) const;
    Timer& findOrAdd(Object* owner, std::string_view name);
    static void tick(Timer& timer, float dt);
    void runPosted();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::mutex m_postedMutex;
    std::vector<std::function<void()>> m_posted;
};

}  // namespace engine
