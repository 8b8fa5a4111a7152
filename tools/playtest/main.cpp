/// Plays levels many times over, to show how hard they are and that no game gets stuck.

#include <CLI/CLI.hpp>
#include <thread>

#include "Model/GameData/Config/GameConfig.h"
#include "desktop/LaunchOptions.h"
#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "engine/services/FileSystem.h"
#include "engine/services/TemporaryFolder.h"
#include "engine/time/Clock.h"
#include "tools/driver/SceneTable.h"
#include "tools/player/InstantTable.h"
#include "tools/player/MixedLevel.h"
#include "tools/playtest/Report.h"
#include "tools/playtest/Workers.h"

using namespace engine;

namespace {

// Returned after every game has been played and the report printed, when at least one record came
// back stuck.
constexpr int kExitStuck = 1;
// Returned before any game starts, when the range names a level that the config does not hold.
constexpr int kExitCannotPlay = 2;

/// The text as one word of a shell's command line, whatever it holds.
std::string quotedForShell(const std::string& text) {
    std::string quoted = "'";
    // Between single quotes a shell takes every character as it stands except the quote itself. So
    // each quote in the text closes the quoted stretch, adds an escaped quote and opens the next
    // stretch: it's becomes 'it'\''s'.
    for (const char letter : text) quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return quoted + "'";
}

// `describe` ties the command line to these fields. `plan` goes on to the player, with the seed
// replaced for each game; the others are dealt with in this file.
struct Options {
    std::vector<int> levels{1, kLastLevel};
    int games = 20;
    GamePlan plan;
    bool rulesOnly = false;
    bool mixed = false;
    int moves = 0;
    std::string config;
    // `hardware_concurrency` may return 0 when the number is not known, hence the lower bound of
    // one job.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

    /// The options that play that one game again: the level and the seed, and all that shapes the game.
    std::string toRepeat(int level, std::uint32_t seed) const {
        // One game with this seed is enough, because game 0 of a run takes the first level and the
        // seed as given. Only what differs from the defaults is added, and `jobs` is left out
        // since it does not shape a game. A new option that does shape the game has to be added
        // here too, or the printed line would play a different one.
        std::string repeat = format("--levels %d --games 1 --seed %u", level, seed);
        if (plan.player == PlayerKind::Random) repeat += " --player random";
        if (plan.boosters) repeat += " --boosters";
        if (rulesOnly) repeat += " --rules-only";
        if (mixed) repeat += " --mixed";
        if (moves > 0) repeat += format(" --moves %d", moves);
        if (!config.empty()) repeat += " --config " + quotedForShell(config);
        return repeat;
    }
};

void describe(CLI::App& app, Options& options) {
    const std::map<std::string, PlayerKind> players{{"greedy", PlayerKind::Greedy}, {"random", PlayerKind::Random}};
    // The dash splits 1-20 into the two values 1 and 20, and a lone number gives a vector of one.
    // `main` therefore reads `front()` and `back()`, which are the same element in that case.
    app.add_option("--levels", options.levels, "One level, or a range such as 1-20")
        ->delimiter('-')
        ->expected(1, 2)
        ->check(CLI::PositiveNumber);
    app.add_option("--games", options.games, "For each level")->check(CLI::PositiveNumber);
    app.add_option("--seed", options.plan.seed, "Of the first game; each further game has the next");
    // Turns the word into its `PlayerKind` before it is stored, and rejects a word that is not in
    // the map.
    app.add_option("--player", options.plan.player, "greedy or random")->transform(CLI::CheckedTransformer(players));
    app.add_flag("--boosters", options.plan.boosters, "Use boosters at random, and continue once");
    app.add_flag("--rules-only", options.rulesOnly, "Play without the scene, which is far faster");
    app.add_flag("--mixed", options.mixed, "Play each game on a random board that mixes every obstacle");
    app.add_option("--moves", options.moves, "Instead of the level's own")->check(CLI::PositiveNumber);
    app.add_option("--config", options.config, "Read the levels from the GameCfg/ in this folder")
        ->check(CLI::ExistingDirectory);
    app.add_option("--jobs", options.jobs, "Games at a time")->check(CLI::PositiveNumber);
}

/// A run of the engine with no application in it.
class BareRun {
public:
    explicit BareRun(const std::string& assets) {
        // Every run starts from the same moment, so the time of day at which it is played makes no
        // difference.
        shared<Clock>().setTime(GameDriver::kDefaultStartTime);
        shared<FileSystem>().setAssetRoot(assets);
        shared<FileSystem>().setWritablePath(m_saves.path());
    }
    // Members are destroyed after this body has run, so the folder for the saves is still there
    // while the engine shuts down.
    ~BareRun() { shutDown(); }

private:
    TemporaryFolder m_saves;
};

// The plain `auto` return gives the caller a map of its own, not a reference into the
// `GameConfig`. That matters because the run ends on return, before the first game is played. The
// asset root has to be set before `initialize`, which is why the run is made first.
auto readLevels(const Options& options) {
    const BareRun run(options.config.empty() ? findAssetFolder() : options.config);
    GameConfig::initialize(!options.config.empty());
    return GameConfig::sharedInstance().getAllLevelCfgs();
}

// Writes to the error stream, so that the CSV on standard output holds nothing but the report.
void reportStuck(const Options& options, int level, std::uint32_t seed, const std::string& fault) {
    std::fprintf(stderr, "stuck: %s: %s\n", options.toRepeat(level, seed).c_str(), fault.c_str());
}

// Both ways of playing end here. The fault has to be reported at this point because it is kept by
// the table, which is gone as soon as the caller returns; the record goes back without its text.
GameRecord playOn(Table& table, const LevelCfg& level, const GamePlan& plan, const Options& options) {
    const GameRecord record = playLevel(table, level, plan);
    if (record.outcome == Standing::Stuck) reportStuck(options, level.getLevel(), plan.seed, table.getFault());
    return record;
}

GameRecord playOnRules(const LevelCfg& level, const GamePlan& plan, const Options& options) {
    // Without assets: the one level that is needed is handed over, and nothing is shown or heard.
    const LogListener silence([](LogLevel, std::string_view) {});
    // The order of these locals matters, as they are destroyed in reverse: first the table, then
    // the run with its shutdown, then the folder that the run was pointed at, and the listener
    // last of all.
    const TemporaryFolder noAssets;
    const BareRun run(noAssets.path());
    InstantTable table;
    return playOn(table, level, plan, options);
}

GameRecord playInScene(const LevelCfg& level, const GamePlan& plan, const Options& options) {
    SceneTable table;
    return playOn(table, level, plan, options);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Plays levels by touches in the real scene, without a window, and prints what came of it as CSV.");
    describe(app, options);
    CLI11_PARSE(app, argc, argv);

    // Sorting the two ends makes 20-1 mean the same as 1-20. `first` and `last` refer to elements
    // of `options.levels`, so that vector must not change from here on.
    const auto [first, last] = std::minmax(options.levels.front(), options.levels.back());
    const auto levels = readLevels(options);
    // With `--mixed` the numbers are only handed to `makeMixedLevel` and never looked up, so gaps
    // in the config do not matter. Otherwise this check is what lets `play` call `levels.at`
    // without a miss.
    for (int level = first; level <= last && !options.mixed; ++level) {
        if (levels.contains(level)) continue;
        std::cerr << "there is no level " << level << '\n';
        return kExitCannotPlay;
    }

    // Games are numbered across the whole range, level after level. With levels 3-5 and 20 games
    // each, games 0 to 19 are level 3, and game 45 is level 3 + 45 / 20 = 5.
    const auto levelOf = [&options, first = first](int game) { return first + game / options.games; };
    // The seeds run on from level to level instead of starting again: from seed 100, game 45 gets
    // 145.
    const auto seedOf = [&options](int game) { return options.plan.seed + static_cast<std::uint32_t>(game); };
    // Plan and level are both copies, so the changed seed and move limit of one game do not reach
    // the next.
    const auto play = [&](int game) {
        GamePlan plan = options.plan;
        plan.seed = seedOf(game);
        LevelCfg level = options.mixed ? makeMixedLevel(levelOf(game), plan.seed) : *levels.at(levelOf(game));
        if (options.moves > 0) level.setLimit(options.moves);
        return options.rulesOnly ? playOnRules(level, plan, options) : playInScene(level, plan, options);
    };
    // A process that has died cannot say which game it was playing. Only the number is known here,
    // and level and seed are worked out from it by the same two functions that `play` uses.
    const auto reportDeath = [&](int game) {
        reportStuck(options, levelOf(game), seedOf(game), "the game crashed or hung");
    };
    const std::vector records = playOnWorkers((last - first + 1) * options.games, options.jobs, play, reportDeath);

    std::cout << reportHeading() << '\n';
    // Relies on the records lying in game order, with exactly `options.games` of them to a level.
    // Three levels of 20 games give 60 records, cut at 0, 20 and 40.
    for (int game = 0; game < std::ssize(records); game += options.games)
        std::cout << reportLine(levelOf(game), std::span(records).subspan(game, options.games)) << '\n';
    const auto isStuck = [](const GameRecord& game) { return game.outcome == Standing::Stuck; };
    return std::any_of(records.begin(), records.end(), isStuck) ? kExitStuck : EXIT_SUCCESS;
}
