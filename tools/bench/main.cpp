/// Measures drawing, stepping, loading, launching and memory. docs/testing.md has the goals and the last figures.

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include "BuildSettings.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Data/ZTKeyedArchiver.h"
#include "engine/core/Text.h"
#include "engine/graphics/Renderer.h"
#include "engine/time/Clock.h"
#include "tools/bench/BareFrame.h"
#include "tools/bench/BenchGame.h"
#include "tools/bench/Probes.h"
#include "tools/bench/Stopwatch.h"
#include "tools/driver/Routes.h"
#include "tools/driver/SceneTable.h"
#include "tools/player/Game.h"

using namespace engine;
using benchmark::State;

namespace {

constexpr int kFrames = 600;
// A step is timed without any drawing, so far more of them are run than of frames.
constexpr int kSteps = 20000;
constexpr int kRepeats = 20;
constexpr int kLaunches = 5;
constexpr double kMilliseconds = 1000;

Duration timeOf(const auto& work) {
    const Stopwatch watch;
    work();
    return watch.read();
}

/// Times `work` alone, with `prepare` before each round.
Duration measure(State& state, const auto& prepare, const auto& work) {
    Duration total;
    for (auto _ : state) {
        // Runs outside the stopwatch, so its cost reaches neither the iteration time nor the
        // total.
        prepare();
        const Duration round = timeOf(work);
        // The benchmarks are registered with manual time, so this value is what the library
        // reports for the round.
        state.SetIterationTime(round.seconds);
        total += round;
    }
    // The library divides the sum by the number of iterations: 3 CPU seconds over 600 frames show
    // as 5 ms.
    state.counters["cpu_ms"] = {total.cpuSeconds * kMilliseconds, benchmark::Counter::kAvgIterations};
    return total;
}

// Both durations are sums and must cover equally many rounds, since the ratios divide them
// directly. With 6 s for the game and 2 s for the bare frames over 600 rounds, bare_ms is 3.33 and
// times_bare is 3.
void compare(State& state, Duration game, Duration bare) {
    state.counters["bare_ms"] = {bare.seconds * kMilliseconds, benchmark::Counter::kAvgIterations};
    state.counters["times_bare"] = game.seconds / bare.seconds;
    state.counters["cpu_times_bare"] = game.cpuSeconds / bare.cpuSeconds;
}

/// The game's frames and the bare ones take turns, so that whatever else the machine does slows both alike.
void measureFrames(State& state, GameDriver& game, const auto& advance) {
    const auto drawGame = [&game] { drawWholeFrame(game); };
    // One untimed frame of each kind comes first, so that work done only on a first draw stays out
    // of the figures.
    drawGame();
    const BareFrame bareFrame;
    const auto drawBare = [&bareFrame] {
        bareFrame.draw();
        // Matches the wait in drawWholeFrame(), so that both timings end when the drawing is
        // finished.
        glFinish();
    };
    drawBare();

    Duration bare;
    const auto prepare = [&] {
        advance();
        game.step();
        // The bare frame is timed here, within the untimed part of the round, which gives exactly
        // one for each game frame.
        bare += timeOf(drawBare);
    };
    // The rounds fill `bare` by reference, so they must be over before compare() copies it.
    const Duration total = measure(state, prepare, drawGame);
    compare(state, total, bare);
}

void drawCascade(State& state) {
    BenchGame bench;
    bench.enter(BenchGame::fullestLevel());
    measureFrames(state, bench.game, [&bench] { bench.keepTurning(); });
}

/// Flings the map from its first level to its last; each page is uploaded as it comes into view.
void drawScrollingMap(State& state) {
    constexpr int kFramesPerFling = 60;
    GameDriver game;
    openMapAt(game, 1);
    int frame = 0;
    measureFrames(state, game, [&] {
        // A drag over a fifth of the window's height starts every 60th frame, beginning with the
        // first: 600 frames make 10 flings.
        if (frame++ % kFramesPerFling == 0) game.drag(winSize().at({0.5f, 0.6f}), winSize().at({0.5f, 0.4f}));
    });
}

void drawRestingBoards(State& state) {
    BenchGame bench;
    int level = 0;
    int mostCalls = 0;
    const auto enterNext = [&] {
        // Counts up before entering, so the first round is level 1. The table gives this benchmark
        // kLastLevel rounds, one for each level.
        bench.enter(++level);
        // Draws the new board once untimed, so that the timed frame repeats it and holds no first
        // uploads.
        drawWholeFrame(bench.game);
    };
    measure(state, enterNext, [&] {
        drawWholeFrame(bench.game);
        mostCalls = std::max(mostCalls, shared<Renderer>().getDrawCalls());
    });
    state.counters["most_draw_calls"] = mostCalls;
}

void stepCascade(State& state) {
    BenchGame bench;
    bench.enter(BenchGame::fullestLevel());
    // Beginning a turn is preparation; only the step itself is timed.
    measure(
        state, [&bench] { bench.keepTurning(); }, [&bench] { bench.game.step(); });
}

void stepMap(State& state) {
    GameDriver game;
    openMapAt(game, kLastLevel);
    measure(
        state, [] {}, [&game] { game.step(); });
}

void loadConfiguration(State& state) {
    BenchGame bench;
    // Builds a separate configuration each round rather than asking for the shared one. The
    // temporary dies within the timed call, so its destruction counts too.
    measure(
        state, [&bench] { bench.game.step(); }, [] { benchmark::DoNotOptimize(GameConfig().isLoaded()); });
}

/// From an empty scene, so that no sheet is loaded yet. The first frame, which uploads the textures, is timed apart.
void measureScene(State& state, BenchGame& bench, const std::function<Scene*()>& scene) {
    Duration firstFrames;
    const auto drawAndLeave = [&bench] {
        const Duration frame = timeOf([&bench] { drawWholeFrame(bench.game); });
        // Going back to an empty scene gives the next round the same start.
        bench.game.skipTo([] { return Scene::create(); });
        return frame;
    };
    // One full round goes untimed, so that whatever loads only once is not charged to the first
    // iteration.
    bench.game.skipTo(scene);
    drawAndLeave();
    for (auto _ : state) {
        // Covers the change of scene alone; drawAndLeave() times the first frame into its own
        // counter.
        state.SetIterationTime(timeOf([&] { bench.game.skipTo(scene); }).seconds);
        firstFrames += drawAndLeave();
    }
    state.counters["first_frame_ms"] = {firstFrames.seconds * kMilliseconds, benchmark::Counter::kAvgIterations};
}

void buildMap(State& state) {
    BenchGame bench;
    measureScene(state, bench, [] { return MapLayer::scene(false); });
}

void buildPlayScene(State& state) {
    BenchGame bench;
    // The scene function takes no arguments, so the level has to be chosen through the user
    // beforehand.
    gameUser().setPlayingLevel(BenchGame::fullestLevel());
    measureScene(state, bench, PlayLayer::scene);
}

void encodeSave(State& state) {
    BenchGame bench;
    measure(
        state, [&bench] { bench.game.step(); },
        [] {
            // Encoding the player's data and turning it into text are timed together.
            auto text = zentar::ZTKeyedArchiver::archiveToText(*DataSource::sharedDataSource().encode(), kSaveKey);
            benchmark::DoNotOptimize(text);
        });
}

/// Games as the playtest plays them, each with its own launch.
void playtest(State& state) {
    // This game is launched only to get at the levels. The lambda returns their map by value, and
    // its game has ended before the first timed one begins.
    const auto levels = [] {
        const BenchGame bench;
        return GameConfig::sharedInstance().getAllLevelCfgs();
    }();
    int level = 0;
    double simulatedSeconds = 0;
    const Duration total = measure(
        state, [&level] { ++level; },
        [&] {
            SceneTable table;
            playLevel(table, *levels.at(level), {});
            simulatedSeconds += shared<Clock>().now() - GameDriver::kDefaultStartTime;
        });
    // Simulated over real seconds: 120 s of play simulated in 2 s gives 60.
    state.counters["times_real_time"] = simulatedSeconds / total.seconds;
}

void launch(State& state) {
    Duration game;
    Duration bare;
    for (auto _ : state) {
        // Each round starts both processes one after the other, so the two sums cover equally many
        // launches under similar load.
        const ProbeResult window = runProbe(Probe::BareWindow);
        const ProbeResult frame = runProbe(Probe::FirstFrame);
        bare += {window.seconds, window.cpuSeconds};
        game += {frame.seconds, frame.cpuSeconds};
        state.SetIterationTime(frame.seconds);
    }
    compare(state, game, bare);
}

void memoryOverHundredLevels(State& state) {
    // The counters are assigned, not summed, so with more than one iteration the last would stand.
    // The names with 25 and 100 follow kLevelsPlayed in Probes.cpp and must change with it.
    for (auto _ : state) {
        const ProbeResult window = runProbe(Probe::BareWindow);
        const ProbeResult game = runProbe(Probe::HundredLevels);
        state.SetIterationTime(game.seconds);
        state.counters["bare_MB"] = window.peakMegabytes;
        state.counters["peak_MB"] = game.peakMegabytes;
        state.counters["times_bare"] = game.peakMegabytes / window.peakMegabytes;
        state.counters["MB_at_25"] = game.earlyMegabytes;
        state.counters["MB_at_100"] = game.lateMegabytes;
    }
}

struct Entry {
    const char* name;
    void (*run)(State&);
    // A fixed count, which keeps the library from choosing its own. Benchmarks that move on a
    // level each round depend on it to stay within the levels there are.
    int iterations;
};

constexpr Entry kBenchmarks[] = {
    {"draw/cascade", drawCascade, kFrames},
    {"draw/scrolling-map", drawScrollingMap, kFrames},
    {"draw/resting-boards", drawRestingBoards, kLastLevel},
    {"step/cascade", stepCascade, kSteps},
    {"step/map", stepMap, kSteps},
    {"load/configuration", loadConfiguration, kRepeats},
    {"load/map", buildMap, kRepeats},
    {"load/play-scene", buildPlayScene, kRepeats},
    {"save/encode", encodeSave, kRepeats},
    {"playtest/game", playtest, kLastLevel},
    {"process/launch", launch, kLaunches},
    {"process/memory", memoryOverHundredLevels, 1},
};

}  // namespace

int main(int argc, char** argv) {
    // Must come before the library sees the arguments, as it would reject the probe option.
    // "--probe 2" runs Probe::HundredLevels.
    if (argc == 3 && argv[1] == kProbeOption) {
        beProbe(static_cast<Probe>(parseInt(argv[2])));
        return EXIT_SUCCESS;
    }
    benchmark::Initialize(&argc, argv);
    // Initialize() has removed the library's own flags, so whatever is left is a mistake.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    for (const Entry& entry : kBenchmarks)
        benchmark::RegisterBenchmark(entry.name, entry.run)
            ->Iterations(entry.iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
