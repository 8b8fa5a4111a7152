/*
 * Keeps a list of timers, found by owner and name, and ticks them on each update. Unscheduling
 * only clears a timer's owner; the entry stays until update sweeps it out, so a step may schedule,
 * replace or unschedule while the list is being walked. Posted calls wait in a queue of their own
 * under a mutex, which lets other threads add to it, and run at the end of update, after the
 * timers.
 */
#include "engine/time/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::schedule(Object* owner, std::string_view name, Step step, float interval) {
    // A timer that exists already keeps its waited time: after 2 seconds of waiting, a new
    // interval of 3 fires about 1 second later.
    Timer& timer = findOrAdd(owner, name);
    // This makes a new function object instead of assigning into the old one, which may be running
    // at this moment. tick holds its own reference, so the old step lives until it returns.
    timer.step = std::make_shared<Step>(std::move(step));
    timer.interval = interval;
    timer.once = false;
}

void Scheduler::scheduleOnce(Object* owner, std::string_view name, float delay, std::function<void()> call) {
    schedule(
        owner, name, [call = std::move(call)](float) { call(); }, delay);
    // schedule has just set the flag to false, so it can only be raised afterwards.
    findOrAdd(owner, name).once = true;
}

void Scheduler::unschedule(const Object* owner, std::string_view name) {
    // Erasing the entry here would shift the list under an update that is walking it, so it is
    // only marked as ended.
    if (Timer* timer = find(owner, name)) timer->owner.reset();
}

void Scheduler::unscheduleAll(const Object* owner) {
    for (const auto& timer : m_timers)
        if (timer->owner.get() == owner) timer->owner.reset();
}

bool Scheduler::isScheduled(const Object* owner, std::string_view name) const {
    return find(owner, name) != nullptr;
}

void Scheduler::post(std::function<void()> call) {
    const std::scoped_lock lock(m_postedMutex);
    m_posted.push_back(std::move(call));
}

// The walk goes by index because a step that schedules can make the vector reallocate, which would
// break iterators. The timers themselves stay in place, each in its own allocation.
void Scheduler::update(float dt) {
    // NOLINTNEXTLINE(modernize-loop-convert): a step may add to the list.
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) tick(*m_timers[i], dt);

    // What an ended step captured may unschedule as it dies, so it dies after the list is whole again.
    std::vector<std::shared_ptr<Step>> ended;
    for (const auto& timer : m_timers)
        if (!timer->owner) ended.push_back(std::move(timer->step));
    std::erase_if(m_timers, [](const auto& timer) { return !timer->owner; });

    runPosted();
}

void Scheduler::clear() {
    // The old timers move into a temporary that dies when m_timers is already empty, so a captured
    // object that unschedules in its destructor walks a whole list.
    std::exchange(m_timers, {});
    const std::scoped_lock lock(m_postedMutex);
    m_posted.clear();
}

// An ended timer has lost its owner and no longer matches a live one. Unscheduling and scheduling
// again within a frame therefore makes a fresh timer with nothing waited.
Scheduler::Timer* Scheduler::find(const Object* owner, std::string_view name) const {
    for (const auto& timer : m_timers)
        if (timer->owner.get() == owner && timer->name == name) return timer.get();
    return nullptr;
}

Scheduler::Timer& Scheduler::findOrAdd(Object* owner, std::string_view name) {
    if (Timer* timer = find(owner, name)) return *timer;
    Timer& timer = *m_timers.emplace_back(std::make_unique<Timer>());
    timer.owner = owner;
    // Stays null for an owner that is not a node; such a timer ticks whatever scene is running.
    timer.node = dynamic_cast<const Node*>(owner);
    timer.name = name;
    return timer;
}

void Scheduler::tick(Timer& timer, float dt) {
    // The owner is tested first because the raw node pointer is only good while the owner lives. A
    // node outside the running scene also gathers no waiting time.
    if (!timer.owner || (timer.node && !timer.node->isRunning())) return;
    timer.waited += dt;
    // At an interval of 0.5 and frames of 0.2 seconds, the third frame brings waited to 0.6. The
    // step then gets 0.6 and the count restarts at 0; the extra 0.1 is not carried over.
    if (timer.waited < timer.interval) return;

    // The step may remove its owner, or replace itself.
    const RefPtr<Object> owner = timer.owner.get();
    const std::shared_ptr<Step> step = timer.step;
    // The timer ends before the call so that the step can schedule itself again under the same
    // name. That makes a new timer; a reset after the call would end the one just renewed.
    if (timer.once) timer.owner.reset();
    (*step)(std::exchange(timer.waited, 0.f));
}

void Scheduler::runPosted() {
    std::vector<std::function<void()>> calls;
    {
        const std::scoped_lock lock(m_postedMutex);
        // The calls are taken out under the lock and run without it, so a call may itself post
        // without a deadlock. What it posts runs in the next update.
        calls.swap(m_posted);
    }
    for (const auto& call : calls) call();
}

}  // namespace engine
