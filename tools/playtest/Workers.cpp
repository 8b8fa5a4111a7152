/*
 * Spreads games over forked processes, so that a crash or a hang costs one game and not the run.
 * Workers claim games from slots in shared memory and write their records there. The parent waits
 * for them to end, reports a game whose worker died in it, and starts a replacement for the rest.
 */
#include "tools/playtest/Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <span>
#include <system_error>

namespace {

constexpr unsigned kMostSecondsForAGame = 300;

/// Memory that the workers go on sharing with their parent.
template <class T>
class SharedArray {
public:
    explicit SharedArray(std::size_t count) {
        // The mapping is made before any fork, so parent and workers see the same slots. The count
        // must be above zero, as mmap refuses an empty length.
        void* memory = ::mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
        items = {static_cast<T*>(memory), count};
        std::uninitialized_value_construct(items.begin(), items.end());
    }
    SharedArray(const SharedArray&) = delete;
    SharedArray& operator=(const SharedArray&) = delete;
    ~SharedArray() { ::munmap(items.data(), items.size_bytes()); }

    std::span<T> items;
};

struct Slot {
    /// The worker that has taken the game.
    std::atomic<pid_t> worker;
    bool finished;
    // Holds plain values and no pointers, so it can be read from another process.
    GameRecord record;
};

void startWorker(std::span<Slot> slots, const std::function<GameRecord(int)>& play) {
    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return;

    const pid_t self = ::getpid();
    for (int game = 0; game < std::ssize(slots); ++game) {
        Slot& slot = slots[game];
        // The exchange succeeds for one worker only. A claim is never given back, so a replacement
        // passes over the game that killed its forerunner.
        if (pid_t nobody = 0; !slot.worker.compare_exchange_strong(nobody, self)) continue;
        ::alarm(kMostSecondsForAGame);
        // An alarm that runs out here ends the process with finished still false, which is how the
        // parent knows the game.
        slot.record = play(game);
        slot.finished = true;
    }
    ::_exit(EXIT_SUCCESS);
}

}  // namespace

std::vector<GameRecord> playOnWorkers(int games, int workers, const std::function<GameRecord(int)>& play,
                                      const std::function<void(int)>& reportDeath) {
    const SharedArray<Slot> shared(games);
    const std::span<Slot> slots = shared.items;
    for (int started = 0; started < std::min(workers, games); ++started) startWorker(slots, play);

    for (pid_t ended; (ended = ::wait(nullptr)) > 0;) {
        const auto abandoned = std::find_if(
            slots.begin(), slots.end(), [ended](const Slot& slot) { return slot.worker == ended && !slot.finished; });
        if (abandoned == slots.end()) continue;
        // The record keeps its default outcome, Stuck.
        abandoned->finished = true;
        reportDeath(static_cast<int>(abandoned - slots.begin()));
        startWorker(slots, play);
    }

    std::vector<GameRecord> records;
    for (const Slot& slot : slots) records.push_back(slot.record);
    return records;
}
