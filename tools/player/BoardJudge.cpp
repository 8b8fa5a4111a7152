/*
 * Rates a board as one number, made of score, goals met, ice, obstacles and specials. The
 * constructor reads the board as it is before the move and fixes the weights from it, and on a key
 * level it also measures how far each cell is from an exit. worthOf then applies those weights to
 * a later board, adding worthOfPiece for the pieces on it. Two worths can be compared only if they
 * come from the same judge.
 */
#include "tools/player/BoardJudge.h"

#include <algorithm>

namespace {

// One dot of a goal's colour is worth 10.
constexpr float kGoalDot = 10;
constexpr float kGoalObstacle = 25;
constexpr float kGoalIngredient = 2000;
constexpr float kStepTowardsExit = 20;
constexpr float kIceLayer = 15;
constexpr float kObstacleLayer = 7;
constexpr float kEater = 14;
constexpr float kPuzzleColour = 12;
constexpr float kStripe = 18;
constexpr float kBomb = 22;
constexpr float kRainbow = 60;
constexpr float kSpecialsSideBySide = 25;
constexpr float kPointWanted = 0.12f;
constexpr float kPointToSpare = 0.015f;
/// A gap low on the board stirs more dots, and more cascades come of it.
constexpr float kDotThatFell = 0.15f;
constexpr float kVictory = 1e6f;

constexpr float kMovesToUseSpecials = 4;
constexpr int kEffortSideways = 3;
constexpr int kNoWayOut = 60;

bool isOpen(const GameData& board, TargetType type) {
    const auto need = board.getTargetNeedsString(type);
    return need && board.getTargetCountInteger(type).value_or(0) < *need;
}

float worthOfOne(TargetType type) {
    if (type == kDotKey || type == kDotCrown) return kGoalIngredient;
    if (type == kTargetIce) return 0;  // Counted layer by layer.
    return isColour(type) ? kGoalDot : kGoalObstacle;
}

// Each frozen layer adds one. An unchained balloon of type kDotBalloon + 1 under two layers gives
// 2 + 1 + 1 = 4, which costs the board 4 * 7 = 28.
int hitsToRemove(const DotInfo& dot) {
    const int wrapping = dot.getFrozenLevel() + dot.getChained();
    if (dot.isBalloon()) return wrapping + dot.getType() - kDotBalloon + 1;
    if (dot.isPizza()) return wrapping + 2 * (dot.getType() - kDotPizza + 1);  // Twice, for the room that it takes.
    return wrapping + dot.isMatched(kDotBlack);
}

bool isSpecial(const DotInfo* dot) {
    return dot && dot->isEffectDot() && dot->canSwap();
}

}  // namespace

// Patience is (moves - 1) / 4 with a ceiling of 1: the last move gives 0, three moves left give
// 0.5, and five or more give 1.
BoardJudge::BoardJudge(const GameData& before)
    : m_pointWorth(before.getCfg().getLevelType() == kLevelTypeScore || before.getCurrentTargetProgress() >= 1
                       ? kPointWanted
                       : kPointToSpare),
      m_iceWorth(isOpen(before, kTargetIce) ? kIceLayer : 0),
      m_patience(std::min(1.f, static_cast<float>(before.getMoves() - 1) / kMovesToUseSpecials)) {
    if (before.getCfg().getLevelType() == kLevelTypeKey) measureWaysOut(before.getCfg());
}

void BoardJudge::measureWaysOut(const LevelCfg& level) {
    for (int cell = 0; cell < kCellCount; ++cell)
        m_wayOut[cell] = level.getTerrain(cell).isExitTerrain() ? 0 : kNoWayOut;

    // Passes repeat until one shortens nothing. Going from the last cell back means the cell below
    // is settled first, so a straight column needs one pass, while sideways steps and portals can
    // need more.
    for (bool shortened = true; std::exchange(shortened, false);) {
        for (int cell = kCellCount - 1; cell >= 0; --cell) {
            // Effort adds up along the way: one step down and one sideways to an exit make 1 + 3 =
            // 4. Only a strictly shorter way counts, which lets the passes end.
            const auto tryWayBy = [&](int next, int effort) {
                if (!holdsPieces(level.getTerrain(next).getType()) || m_wayOut[next] + effort >= m_wayOut[cell]) return;
                m_wayOut[cell] = m_wayOut[next] + effort;
                shortened = true;
            };
            if (const PortalCfg portal = level.getPortal(cell); portal.getType() == kPortalEnter)
                tryWayBy(portal.getLinkedPortal(), 1);
            else if (!hasBottomWall(level.getBoard(cell)))
                tryWayBy(cellBelow(cell), 1);
            if (!hasRightWall(level.getBoard(cell))) tryWayBy(cellRightOf(cell), kEffortSideways);
            if (!hasRightWall(level.getBoard(cellLeftOf(cell)))) tryWayBy(cellLeftOf(cell), kEffortSideways);
        }
    }
}

float BoardJudge::worthOf(const GameData& board) const {
    float worth = m_pointWorth * static_cast<float>(board.getScore()) + (board.isFinish() ? kVictory : 0);
    // The count is capped at the need: 18 dots of a colour against a need of 15 earn 150, not 180.
    for (const auto& [type, need] : board.getTargetNeeds())
        worth += worthOfOne(type) * static_cast<float>(std::min(board.getTargetCountInteger(type).value_or(0), need));
    for (int cell = 0; cell < kCellCount; ++cell) {
        worth -= m_iceWorth * static_cast<float>(board.getTerrainEffect(cell).getType());
        // A piece may be returned for a cell other than its own index, and this test counts it
        // once.
        if (const DotInfo* dot = board.getDot(cell); dot && dot->getIndex() == cell) worth += worthOfPiece(board, *dot);
    }
    return worth;
}

float BoardJudge::worthOfPiece(const GameData& board, const DotInfo& dot) const {
    const int cell = dot.getIndex();
    float worth = -kObstacleLayer * static_cast<float>(hitsToRemove(dot));
    if (dot.getJustMove()) worth += kDotThatFell;
    if (dot.isChihuo()) worth -= kEater;
    // A key on an exit cell gets 60 * 20 = 1200, less than the 2000 for one delivered to an open
    // goal, so delivery still pays.
    if (dot.isIngredient()) worth += kStepTowardsExit * static_cast<float>(kNoWayOut - m_wayOut[cell]);
    if (dot.isPuzzle()) worth += kPuzzleColour * static_cast<float>(dot.getActivedDotsForPuzzle().size());
    if (!isSpecial(&dot)) return worth;

    const float alone = dot.isMatched(kDotRainbow) ? kRainbow : dot.getExtType() == kDotExtBomb ? kBomb : kStripe;
    // Looking only right and down gives each neighbouring pair its bonus once.
    const int partners = isSpecial(board.getDot(cellRightOf(cell))) + isSpecial(board.getDot(cellBelow(cell)));
    return worth + m_patience * (alone + kSpecialsSideBySide * static_cast<float>(partners));
}
