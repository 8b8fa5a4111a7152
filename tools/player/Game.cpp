/*
 * Plays one level on a table, turn by turn, until it is won, lost or stuck, and records how it
 * went. Each turn answers an offer of more moves, uses a random booster or swaps two dots, and the
 * standing that the table returns decides the next turn. One generator, seeded from the plan,
 * makes the choices here and in chooseMove.
 */
#include "tools/player/Game.h"

#include "GameLayer/PlayLayer/Rules/RuleSet.h"
#include "engine/core/Text.h"

namespace {

constexpr unsigned kTurnsForEachBooster = 6;

std::vector<BoosterID> chooseBoosters(std::mt19937& chance) {
    std::vector<BoosterID> chosen;
    for (const BoosterID booster : {kBoosterExtraMoves, kBoosterStripeDots, kBoosterColorDot})
        if (chance() % 2 == 0) chosen.push_back(booster);
    return chosen;
}

Standing useAnyBooster(Table& table, std::mt19937& chance) {
    const auto booster =
        static_cast<BoosterID>(std::uniform_int_distribution<int>(kBoosterCrayon, kBoosterSameColor)(chance));
    return table.useBooster(booster, std::uniform_int_distribution(0, kCellCount - 1)(chance));
}

}  // namespace

GameRecord playLevel(Table& table, const LevelCfg& level, const GamePlan& plan) {
    std::mt19937 chance(plan.seed);
    Standing standing =
        table.start(level, plan.seed, plan.boosters ? chooseBoosters(chance) : std::vector<BoosterID>{});
    if (standing == Standing::Stuck) return {};

    GameDataManager& rules = GameDataManager::shareGameDataManager();
    const GameData& board = *rules.getGameData();
    // The count is not taken as starting from zero, so the record gets the difference.
    const int shufflesBefore = rules.rules().shuffle.getCount();
    GameRecord record;
    bool mayContinue = plan.boosters;
    while (standing == Standing::PlayersMove || standing == Standing::OutOfMoves) {
        record.movesLeft = board.getMoves();
        // The exchange clears the permission as it is read, so a second offer in the same game is
        // declined.
        if (standing == Standing::OutOfMoves) {
            standing = table.answerOffer(std::exchange(mayContinue, false));
        } else if (plan.boosters && chance() % kTurnsForEachBooster == 0) {
            // Comes up on about one turn in six, and such a turn leaves movesUsed alone.
            standing = useAnyBooster(table, chance);
        } else {
            const BoardMove move = chooseMove(plan.player, rules, chance);
            standing = table.swap(move);
            ++record.movesUsed;
            --record.movesLeft;
            // With 10 moves before the swap the board must now show 9; another number means that
            // the swap did not cost its move. This is asked only while play goes on, because the
            // end bonus also takes moves.
            if (standing == Standing::PlayersMove && board.getMoves() != record.movesLeft)
                standing = table.stuck(engine::format("the swap of cells %d and %d was not kept", move.from, move.to));
            record.goalsMetBelowOneStar |=
                board.getCurrentTargetProgress() >= 1 && board.getScore() <= level.getOneStarScore();
        }
    }

    record.outcome = standing;
    record.score = board.getScore();
    record.stars = level.getStarsFor(board.getScore());
    record.shuffles = rules.rules().shuffle.getCount() - shufflesBefore;
    record.progress = board.getCurrentTargetProgress();
    return record;
}
