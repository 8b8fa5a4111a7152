/*
 * Runs a measurement in a fresh process and brings its figures back through a pipe. runProbe()
 * starts this same program with the probe's number, and beProbe() does the work there. Their
 * contract is the single line that report() prints and runProbe() parses, so the order of its four
 * numbers must match on both sides.
 */
#include "tools/bench/Probes.h"

#include <GLES2/gl2.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "GameLayer/MapLayer/LoadingLayer.h"
#include "GameLayer/MapLayer/MapLayer.h"
#include "engine/core/Text.h"
#include "engine/services/Audio.h"
#include "tools/bench/BareFrame.h"
#include "tools/bench/BenchGame.h"
#include "tools/bench/Stopwatch.h"

using namespace engine;

namespace {

constexpr int kLevelsPlayed = 100;

// The kernel gives these fields in kB, so 204800 comes back as 200. A field that is not found
// gives 0.
double megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return parseInt(line.substr(field.size())) / 1024.0;
    return 0;
}

void report(double earlyMegabytes = 0) {
    // Queued drawing has to end first, or its cost would be absent from the figures.
    glFinish();
    std::cout << Stopwatch::processCpuSeconds() << ' ' << megabytes("VmHWM:") << ' ' << earlyMegabytes << ' '
              << megabytes("VmRSS:") << std::endl;
}

void showBareWindow() {
    const auto window = GlWindow::openOffscreen(kBenchSize);
    // Leaving without a report gives the parent an empty pipe, on which it throws.
    if (!window) return;
    BareFrame().draw();
    report();
}

/// As the game's own program starts: with the Java layer and the sound device.
void showFirstFrame() {
    GameDriver game;
    game.launch();
    shared<Audio>().openDevice();
    game.step();
    drawWholeFrame(game);
    report();
}

void playHundredLevels() {
    BenchGame bench;
    shared<Audio>().openDevice();
    double earlyMegabytes = 0;
    for (int level = 1; level <= kLevelsPlayed; ++level) {
        bench.enter(level);
        while (bench.canMove() && bench.play.playAMove()) drawWholeFrame(bench.game);
        bench.game.skipTo(LoadingLayer::scene);
        bench.game.waitFor<MapLayer>();
        drawWholeFrame(bench.game);
        bench.game.clearLog();
        // Taken after level 25, to show against the final figure whether memory keeps growing.
        if (level == kLevelsPlayed / 4) earlyMegabytes = megabytes("VmRSS:");
    }
    report(earlyMegabytes);
}

}  // namespace

ProbeResult runProbe(Probe probe) {
    // The shell learns the program's path from the environment, where it needs no quoting.
    setenv("LUMENTIDE_BENCH", std::filesystem::read_symlink("/proc/self/exe").c_str(), 1);
    // With exec the program replaces the shell instead of running beneath it. SDL's dummy driver
    // lets the sound device open on machines that have none.
    const std::string command = "SDL_AUDIODRIVER=dummy exec \"$LUMENTIDE_BENCH\" " + std::string(kProbeOption) + " " +
                                std::to_string(static_cast<int>(probe));
    const Stopwatch watch;
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
    std::array<char, 256> line{};
    if (!output || !std::fgets(line.data(), line.size(), output.get())) throw std::runtime_error("the probe failed");

    // fgets returned as soon as the line arrived, and pclose waits for the process only on leaving
    // this function, so its shutdown is not counted.
    ProbeResult result{.seconds = watch.read().seconds};
    std::istringstream(line.data()) >> result.cpuSeconds >> result.peakMegabytes >> result.earlyMegabytes >>
        result.lateMegabytes;
    return result;
}

void beProbe(Probe probe) {
    switch (probe) {
        case Probe::BareWindow: return showBareWindow();
        case Probe::FirstFrame: return showFirstFrame();
        case Probe::HundredLevels: return playHundredLevels();
    }
}
