/*
 * Looks for the first fault of a board that should be at rest, and returns it as text, or an empty
 * string when there is none. A turn still running is reported at once, as pieces may be anywhere
 * until it ends. The cells follow in order of index, and the player's moves come last.
 */
#include "tools/player/BoardChecks.h"

#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

// True for a piece that could drop straight into the empty cell below. A wall between the two, a
// portal entrance here or a portal exit below rules that out.
bool hangsInTheAir(const GameData& board, const DotInfo& dot, int cell) {
    const LevelCfg& level = board.getCfg();
    const int below = cellBelow(cell);
    return dot.canFall() && !board.getDot(below) && level.getTerrain(below).canEnter() &&
           !hasBottomWall(level.getBoard(cell)) && level.getPortal(cell).getType() != kPortalEnter &&
           level.getPortal(below).getType() != kPortalExit;
}

const char* findFaultOfCell(const GameData& board, int cell) {
    const DotInfo* dot = board.getDot(cell);
    const TerrainType terrain = board.getTerrain(cell).getType();
    if (!dot) return terrain == kTerrainEnter ? "is a spawn cell left empty" : nullptr;
    if (!holdsPieces(terrain)) return "is no place for the piece in it";
    // Board and piece both keep the position, and the two must agree.
    if (board.getDot(dot->getIndex()) != dot) return "holds a piece that thinks itself elsewhere";
    if (dot->isIngredient() && terrain == kTerrainExit) return "is an exit whose key or crown has not left";
    if (dot->getJustChange() || dot->getJustDismissed()) return "holds a piece with the flags of a past step";
    return hangsInTheAir(board, *dot, cell) ? "holds a dot that has not fallen" : nullptr;
}

}  // namespace

std::string findFaultOfRestingBoard(const GameDataManager& rules) {
    GameData& board = *rules.getGameData();
    if (rules.isTurnRunning()) return "the turn never ended";
    for (int cell = 0; cell < kCellCount; ++cell)
        if (const char* fault = findFaultOfCell(board, cell)) return format("cell %d %s", cell, fault);
    if (board.getMoves() < 1 || !MatchFinder(board).hasMove()) return "the player has no move";
    return {};
}
