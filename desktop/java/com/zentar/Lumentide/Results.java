package com.zentar.Lumentide;

import java.util.ArrayDeque;
import java.util.Queue;

/**
 * What is to happen in a later frame, so that the game never hears a result inside the call that asked for it. A delay
 * is counted in seconds of play, so that a clock set back holds no result, nor those queued behind it.
 */
final class Results {
    private record Result(double due, Runnable delivery) {}

    private final Queue<Result> queue = new ArrayDeque<>();
    private final Services services;

    Results(Services services) {
        this.services = services;
    }

    void later(Runnable delivery) {
        double delay = services.number("delay");
        queue.add(new Result(delay > 0 ? Host.steadyTime() + delay : Double.NEGATIVE_INFINITY, delivery));
    }

    /** In order. What is queued on the way waits for the next frame. */
    void deliver() {
        for (int left = queue.size(); left > 0 && queue.element().due() <= Host.steadyTime(); --left) {
            queue.remove().delivery().run();
        }
    }
}
