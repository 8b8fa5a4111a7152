/// Plays the scores of one ABC file on the synthesiser, and cuts, levels and encodes each into the sound it names.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/services/TemporaryFolder.h"
#include "tools/sound/Recording.h"
#include "tools/sound/Score.h"

namespace {

constexpr float kHighestPeak = 0.84f;
/// Root mean squares: an effect's over its loudest tenth of a second, music's over all of it.
constexpr float kEffectLoudness = 0.13f;
constexpr double kEffectWindowSeconds = 0.1;
constexpr float kMusicLoudness = 0.085f;

// Waits for the program to end, so the next step can read the files it wrote. The command is taken
// by value because the spawn call wants mutable pointers, which point into these strings and must
// end with a null.
void run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // These programs chat on their standard output, about voices of unequal length for one.
    posix_spawn_file_actions_t quiet;
    ::posix_spawn_file_actions_init(&quiet);
    ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const int error = ::posix_spawnp(&child, arguments[0], &quiet, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&quiet);
    // The order matters: without a child there is nothing to wait for. A status other than zero
    // covers both an exit code and death by a signal.
    if (error != 0 || ::waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(command[0] + " failed");
}

// Goes from text to MIDI to raw samples through files in the scratch folder. Its path must end
// with a separator, since the names are appended directly. The unnamed stream closes at the end of
// its statement, so the tune is on disk before abc2midi opens it.
Recording perform(const Score& score, const std::string& soundFont, const std::string& scratch) {
    std::ofstream(scratch + "tune.abc") << score.abc;
    run({"abc2midi", scratch + "tune.abc", "-silent", "-quiet", "-o", scratch + "tune.mid"});
    // Raw floats at this rate are what Recording::load takes for granted, as the file has no
    // header to tell it otherwise.
    run({"fluidsynth", "-niq", "-C0", "-o", "synth.dynamic-sample-loading=1", "-r",
         std::to_string(Recording::kSampleRate), "-T", "raw", "-O", "float", "-F", scratch + "tune.f32", soundFont,
         scratch + "tune.mid"});
    return Recording::load(scratch + "tune.f32");
}

void master(Recording& recording, const Score& score) {
    // Comes first because the gains below divide by the loudness and the peak, which are zero for
    // silence.
    if (recording.peak() == 0) throw std::runtime_error(score.fileName + " is silent");
    if (score.isMusic()) {
        recording.wrapAround(score.loopSeconds);
    } else {
        recording.trimLeadingSilence();
        recording.limitLength(score.longestSeconds);
    }
    // Measured after the cuts, since laying the tail over the start changes the loudness. For
    // music the window is the whole loop.
    const float gain = score.isMusic() ? kMusicLoudness / recording.loudness(score.loopSeconds)
                                       : kEffectLoudness / recording.loudness(kEffectWindowSeconds);
    // The level turns into a factor, 6 dB into about 2, and the peak limit has the last word. An
    // effect of loudness 0.05 and peak 0.5 asks for 2.6 but gets 0.84 / 0.5 = 1.68, so it ends up
    // quieter than the common loudness.
    recording.amplify(
        std::min(gain * std::pow(10.f, static_cast<float>(score.level) / 20), kHighestPeak / recording.peak()));
}

void encode(const Recording& recording, const std::string& path, const std::string& scratch) {
    // A ".wav" name is written straight to its place; any other goes through a scratch file and
    // then the MP3 encoder.
    const std::string wave = path.ends_with(".wav") ? path : scratch + "master.wav";
    recording.save(scratch + "master.f32");
    // The rate and channels are spelled out because the raw input carries neither.
    run({"sox", "-D", "-r", std::to_string(Recording::kSampleRate), "-c", "2", scratch + "master.f32", "-b", "16",
         wave});
    // The encoder notes its own padding in the file, by which a player loops it without a gap.
    if (wave != path) run({"lame", "--quiet", "-V", "4", wave, path});
}

}  // namespace

int main(int argc, char** argv) {
    std::string scores;
    std::string folder;
    std::string soundFont;
    CLI::App app("Renders the tunes of an ABC file into the game's sounds.");
    app.add_option("scores", scores)->required()->check(CLI::ExistingFile);
    app.add_option("--out", folder, "The folder to write to")->required();
    app.add_option("--sound-font", soundFont, "A General MIDI sound font")->required()->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    // The first failure ends the run, and the sounds encoded before it stay in the folder.
    try {
        std::filesystem::create_directories(folder);
        for (const Score& score : Score::readAll(scores)) {
            const engine::TemporaryFolder scratch;
            Recording recording = perform(score, soundFont, scratch.path());
            master(recording, score);
            encode(recording, folder + "/" + score.fileName, scratch.path());
        }
    } catch (const std::exception& error) {
        std::cerr << scores << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
