/// Lets a monkey loose on the game, in outings of ten minutes, and fails when anything goes wrong.

#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstring>

#include "tools/monkey/Journal.h"
#include "tools/monkey/Monkey.h"
#include "tools/monkey/Watchman.h"

namespace {

constexpr int kOutingMinutes = 10;
// These are real seconds, while an outing's minutes are simulated ones.
constexpr unsigned kSecondsBeforeHang = 600;
constexpr std::size_t kInputsShown = 25;

/// Every scene, dialog and overlay that a player can come to.
constexpr std::string_view kScreens[] = {
    "SplashLayer",
    "MainLayer",
    "LoadingLayer",
    "MapLayer",
    "PlayLayer",
    "GuideLayer",
    "GuideNewLayer",
    "GuideBoosterLayer",
    "GameStartAlert",
    "PauseAlert",
    "ExitAlert",
    "ContinueAlert",
    "WinAlert",
    "FailAlert",
    "ShareResultAlert",
    "WelcomeGiftAlert",
    "WelcomeItemAlert",
    "VideoAlert",
    "FeatureAlert",
    "SettingAlert",
    "HelpAlert",
    "RateAlert",
    "BuyItemAlert",
    "BuyCoinAlert",
    "BuyLiveAlert",
    "DailyBonusAlert",
    "DailyBonusDesAlert",
    "DailyBonusGiftAlert",
    "ChallengeAlert",
    "ActivityAlert",
    "ActivityOpenBoxAlert",
    "ActivityOpenAnotherBoxAlert",
    "ActivityBonusRecordAlert",
};

/// Returns whether all went well.
bool playOuting(std::uint32_t seed, int minutes, const std::string& journalFile) try {
    // The order matters: the monkey and the watchman hold references to the journal and the game,
    // so they are declared after both and destroyed before them.
    Journal journal(journalFile);
    GameDriver game(Monkey::deviceFor(seed));
    Monkey monkey(game, journal, seed);
    Watchman watchman(game, journal);
    for (monkey.launch(); game.secondsPlayed() < minutes * 60; monkey.act()) watchman.look(game.secondsPlayed());
    return true;
} catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return false;
}

/// In a process of its own, so that a crash, a hang or a leak is told of like any other fault.
bool superviseOuting(std::uint32_t seed, int minutes, std::set<std::string>& reached) {
    // The journal file is how the child's inputs and screens reach the parent, since memory is not
    // shared after the fork.
    const engine::TemporaryFolder folder;
    const std::string journalFile = folder.path() + "journal";
    const pid_t outing = fork();
    if (outing == 0) {
        // Nothing handles the alarm's signal here, so by default it kills a child that hangs, and
        // the parent sees a death by signal.
        alarm(kSecondsBeforeHang);
        // std::exit does not unwind the stack, so the child leaves without running the folder's
        // destructor, and the journal stays for the parent to read.
        std::exit(playOuting(seed, minutes, journalFile) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    // A failed fork gives -1, which must not reach waitpid, where it would mean any child. The
    // status is 0 only for a normal exit with EXIT_SUCCESS.
    const bool wentWell = outing > 0 && waitpid(outing, &status, 0) == outing && status == 0;

    // Read before the verdict, because the screens of a failed outing count as reached too.
    Journal::Contents journal = Journal::read(journalFile);
    reached.merge(journal.screens);
    if (wentWell) return true;

    if (WIFSIGNALED(status)) std::cerr << strsignal(WTERMSIG(status)) << '\n';
    // These two options replay the outing: it lasts ten minutes at most, so the run consists of it
    // alone.
    std::cerr << "FAILED: --minutes " << minutes << " --seed " << seed << "; its last inputs:\n";
    // A span cannot give more than it holds, so a journal with 3 inputs shows 3 and not 25.
    for (const std::string& input : std::span(journal.inputs).last(std::min(kInputsShown, journal.inputs.size())))
        std::cerr << "  " << input << '\n';
    return false;
}

void reportScreens(const std::set<std::string>& reached) {
    for (const bool wasReached : {true, false}) {
        std::cout << (wasReached ? "reached:" : "not reached:");
        for (const std::string_view screen : kScreens)
            if (reached.contains(std::string(screen)) == wasReached) std::cout << ' ' << screen;
        std::cout << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    int minutes = kOutingMinutes;
    std::uint32_t seed = 1;
    CLI::App app("Plays the game at random, and looks out for crashes, warnings, debts and dead ends.");
    app.add_option("--minutes", minutes, "Of simulated time")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--seed", seed, "Of the first outing; each further one takes the next")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::set<std::string> reached;
    int failed = 0;
    // With 25 minutes and seed 1 this plays outings of 10, 10 and 5 minutes with the seeds 1, 2
    // and 3. The check on the option keeps the minutes above zero, so at least one is played.
    for (int left = minutes; left > 0; left -= kOutingMinutes)
        failed += !superviseOuting(seed++, std::min(left, kOutingMinutes), reached);

    reportScreens(reached);
    std::cout << minutes << " minutes, " << failed << " outings failed\n";
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
