/// One tick for the whole game, which can be started, paused and stopped.
#pragma once

#include "engine/core/Object.h"

class GlobalSchedule final : public engine::Object {
public:
    /// Ticks after the delay, and then at the interval. There is only ever one.
    static void start(float interval, float delay);
    static void stop();
    static void pause();
    static void resume();

    GlobalSchedule(float interval, float delay);
    ~GlobalSchedule() override;

private:
    void update(float dt);
    /// Work that belongs to no scene goes here; the game has none.
    void tick() {}

    float m_interval;
    float m_untilTick;
    bool m_paused = false;
};
