/*
 * Turns the records of one level's games into a line of comma-separated figures, with a heading to
 * match. The games are split by outcome, and percentile and mean each append one field from the
 * group they are given. The heading and the line are built separately, so a column added, moved or
 * removed in one needs the same change in the other.
 */
#include "tools/playtest/Report.h"

#include <algorithm>
#include <functional>

#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr std::array kScorePercentiles{10, 25, 50, 75, 90};
constexpr std::array kMovePercentiles{25, 50, 75, 90};

using Games = std::span<const GameRecord>;

std::vector<GameRecord> endedIn(Standing outcome, Games games) {
    std::vector<GameRecord> chosen;
    std::copy_if(games.begin(), games.end(), std::back_inserter(chosen),
                 [outcome](const GameRecord& game) { return game.outcome == outcome; });
    return chosen;
}

// Each gives a comma and a field, which is empty when there are no games to judge by.

std::string percentile(Games games, int GameRecord::*figure, int percent) {
    if (games.empty()) return ",";
    std::vector<int> values;
    for (const GameRecord& game : games) values.push_back(game.*figure);
    std::sort(values.begin(), values.end());
    // The division rounds down and nothing is interpolated: for 10 games the 50th percentile is
    // index 5, the sixth smallest. A percent below 100 keeps the index inside the list.
    return format(",%d", values[values.size() * percent / 100]);
}

std::string mean(Games games, const auto& figure) {
    if (games.empty()) return ",";
    double sum = 0;
    // The figure may be a member or a function. A bool counts as 0 or 1, so three true out of four
    // give 0.75, a share.
    for (const GameRecord& game : games) sum += static_cast<double>(std::invoke(figure, game));
    return format(",%.2f", sum / static_cast<double>(games.size()));
}

}  // namespace

std::string reportHeading() {
    std::string heading = "level,games,wins,stuck";
    for (const int percent : kScorePercentiles) heading += format(",score_p%d", percent);
    heading += ",one_star,two_stars,three_stars,moves_left";
    for (const int percent : kMovePercentiles) heading += format(",moves_used_p%d", percent);
    return heading + ",lost_progress,lost_score_p50,shuffles_per_game,goals_met_below_one_star";
}

std::string reportLine(int level, Games games) {
    const std::vector won = endedIn(Standing::Won, games);
    const std::vector lost = endedIn(Standing::Lost, games);
    // Stuck is what remains: 100 games with 60 won and 35 lost leave 5.
    std::string line =
        format("%d,%zu,%zu,%zu", level, games.size(), won.size(), games.size() - won.size() - lost.size());
    for (const int percent : kScorePercentiles) line += percentile(won, &GameRecord::score, percent);
    // Matches the exact number of stars, so a win with three is not counted under one or two.
    for (const int stars : {1, 2, 3})
        line += mean(won, [stars](const GameRecord& game) { return game.stars == stars; });
    line += mean(won, &GameRecord::movesLeft);
    for (const int percent : kMovePercentiles) line += percentile(won, &GameRecord::movesUsed, percent);
    return line + mean(lost, &GameRecord::progress) + percentile(lost, &GameRecord::score, 50) +
           mean(games, &GameRecord::shuffles) + mean(games, &GameRecord::goalsMetBelowOneStar);
}
