/*
 * One shared reference holds the running schedule, and the static calls act on it; pausing or
 * resuming without one only logs. The scheduler feeds frame times to a countdown that fires the
 * tick.
 */
#include "engine_extension/Utilities/GlobalSchedule.h"

#include "engine/core/Log.h"
#include "engine/time/Scheduler.h"

using namespace engine;

namespace {

struct Current {
    RefPtr<GlobalSchedule> schedule;
};

RefPtr<GlobalSchedule>& current() {
    return shared<Current>().schedule;
}

}  // namespace

void GlobalSchedule::start(float interval, float delay) {
    // With a schedule already held, the check fails and that one stays, with its own timing.
    if (check(!current(), "已定义，不能重复定义")) current() = RefPtr<GlobalSchedule>::make(interval, delay);
}

void GlobalSchedule::stop() {
    log("GlobalSchedule().clean()");
    current().reset();
}

void GlobalSchedule::pause() {
    log("GlobalSchedule().pause()");
    if (current()) current()->m_paused = true;
}

void GlobalSchedule::resume() {
    log("GlobalSchedule().resume()");
    if (current()) current()->m_paused = false;
}

GlobalSchedule::GlobalSchedule(float interval, float delay) : m_interval(interval), m_untilTick(delay) {
    log("GlobalSchedule()");
    shared<Scheduler>().schedule(this, "tick", [this](float dt) { update(dt); });
}

GlobalSchedule::~GlobalSchedule() {
    log("GlobalSchedule().~()");
}

void GlobalSchedule::update(float dt) {
    // While paused the countdown is not touched, so resuming waits out what was left.
    if (m_paused || (m_untilTick -= dt) > 0) return;
    // Overshoot is dropped, and one update ticks at most once.
    m_untilTick = m_interval;
    tick();
}
