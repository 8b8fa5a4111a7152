/*
 * Lists the swaps that a board allows and picks one, at random or by trying each on a copy and
 * letting a BoardJudge compare the results.
 */
#include "tools/player/Players.h"

#include <algorithm>
#include <limits>

#include "ZTKit/Data/ZTRandomHelper.h"
#include "tools/player/BoardJudge.h"

using namespace zentar;

std::vector<BoardMove> findMoves(GameData& board) {
    const MatchFinder finder(board);
    std::vector<BoardMove> moves;
    for (int cell = 0; cell < kCellCount; ++cell)
        for (const int neighbour : {cellRightOf(cell), cellBelow(cell)})
            if (finder.isMove(cell, neighbour)) moves.push_back({cell, neighbour});
    return moves;
}

BoardMove chooseMove(PlayerKind player, GameDataManager& rules, std::mt19937& chance) {
    GameData& board = *rules.getGameData();
    std::vector<BoardMove> moves = findMoves(board);
    // The shuffle also settles ties, since the comparison below keeps the first of equal worths.
    std::shuffle(moves.begin(), moves.end(), chance);
    for (BoardMove& move : moves)
        if (chance() % 2 == 0) std::swap(move.from, move.to);
    if (player == PlayerKind::Random) return moves.front();

    // While this lives, the trial moves draw from a stream of their own and leave the game's
    // untouched.
    const ZTRandomHelper::Detour unseen(static_cast<std::uint32_t>(chance()));
    const BoardJudge judge(board);
    BoardMove best = moves.front();
    // Worths can be negative, so the search starts from the lowest float.
    float bestWorth = std::numeric_limits<float>::lowest();
    for (const BoardMove move : moves) {
        GameData* trial = board.getACopy();
        rules.excuteOneStep(trial, move);
        if (const float worth = judge.worthOf(*trial); worth > bestWorth) {
            best = move;
            bestWorth = worth;
        }
    }
    return best;
}
