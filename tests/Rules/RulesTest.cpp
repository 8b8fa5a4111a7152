/*
 * Turns boards written as text into running levels, and a running board back into text for
 * comparison. A test first puts walls, terrain or goals into the shared level record; laying a
 * board then adds the terrain that the text implies, starts the level through the rules and
 * replaces the pieces dealt with those of the text. Laying also keeps the size of the text, and
 * the picture covers just that area, so a board must be laid before it is drawn. A cascade or swap
 * in between leaves its outcome in `standing`.
 */
#include "tests/Rules/RulesTest.h"

#include <sstream>

#include "Model/GameData/Config/GameConfig.h"

namespace {

/// By DotType, and by DotExtType.
constexpr std::array<std::string_view, kDotPuzzle + 1> kNames{
    ".", "g", "b", "y", "n", "r", "p", "?", "*", "K", "C", "B1", "B2", "B3", "X", "E", "P1", "P2", "P3", "P4", "Z"};
constexpr std::array<std::string_view, 4> kSpecialMarks{"", "|", "-", "o"};

// Finds the first name that the word begins with and reads the rest as marks: "r##" is a red dot
// under two layers of frost. The search skips ".", so that word and "_", "O", "+" and an empty
// word match no name and give no piece.
DotInfo* readPiece(std::string_view word, int cell) {
    const auto name =
        std::find_if(kNames.begin() + 1, kNames.end(), [word](auto each) { return word.starts_with(each); });
    if (name == kNames.end()) return nullptr;
    DotInfo* dot = DotInfo::create(static_cast<DotType>(name - kNames.begin()), cell);
    for (const DotExtType ext : {kDotExtColumn, kDotExtRow, kDotExtBomb})
        if (word.find(kSpecialMarks[ext]) != word.npos) dot->setExtType(ext);
    dot->setChained(word.find('&') != word.npos);
    dot->setFrozenLevel(static_cast<int>(std::count(word.begin(), word.end(), '#')));
    return dot;
}

std::string writeCell(const GameData& board, int cell) {
    const DotInfo* dot = board.getDot(cell);
    const TerrainType terrain = board.getTerrain(cell).getType();
    if (!dot) return terrain == kTerrainNone ? "_" : terrain == kTerrainKeng ? "O" : ".";
    // A block is one piece that several cells share, and its index is the cell it was laid on. The
    // other cells show "+".
    if (dot->getIndex() != cell) return "+";
    return std::string(kNames[dot->getType()]) + std::string(kSpecialMarks[dot->getExtType()]) +
           (dot->getChained() ? "&" : "") + std::string(dot->getFrozenLevel(), '#');
}

}  // namespace

void RulesTest::resetLevel() {
    level = {};
    level.setLevel(1);
    level.setLimit(kMoves);
    level.setDotsList({kDotGreen, kDotBlue, kDotYellow, kDotBrown});
    // Stars far out of reach keep a level from being won by score unless a test sets its own.
    level.setStars({{{kOutOfReach}, {2 * kOutOfReach}, {3 * kOutOfReach}}});
}

void RulesTest::lay(std::string_view text) {
    std::map<int, std::string> words;
    std::istringstream stream{std::string(text)};
    m_rows = 1;
    m_columns = 0;
    for (std::string word; stream >> word;) {
        m_rows += word == "/";
        // The count starts again in each row, so the width kept is that of the last one. All rows
        // must be equally long: "r g / . ." gives two rows of two, in cells 0, 1, 9 and 10.
        m_columns = word == "/" ? 0 : m_columns + 1;
        if (word != "/") words[cellAt(m_columns - 1, m_rows - 1)] = word;
    }

    // A copy, so that the terrain of this text does not stay in `level` for the next one. Terrain
    // that the test set itself is kept.
    LevelCfg cfg = level;
    for (const auto& [cell, word] : words)
        if (cfg.getTerrains()[cell].getType() == kTerrainNone && word != "_")
            cfg.getTerrains()[cell] = recordAt<TerrainCfg>(cell, word == "O" ? kTerrainKeng : kTerrainNormal);
    // A level cannot start without a move; these two give it one, and are then swept away.
    for (const int cell : {kCellCount - 2, kCellCount - 1}) {
        cfg.getTerrains()[cell] = recordAt<TerrainCfg>(cell, kTerrainNormal);
        cfg.getDots()[cell] = recordAt<DotCfg>(cell, kDotRainbow);
    }
    GameConfig::sharedInstance().setLevelCfg(cfg.getLevel(), cfg);
    gameUser().setPlayingLevel(cfg.getLevel());
    ASSERT_TRUE(rules().initWithLevel(cfg.getLevel()));
    table.attach();

    // Runs over the whole board: a cell without a word gets an empty piece, which also removes the
    // two rainbows.
    for (int cell = 0; cell < kCellCount; ++cell) board().setDot(cell, readPiece(words[cell], cell));
    // Needs a pass of its own, because the one above would empty the "+" cells again. The test of
    // the index skips cells that are merely covered.
    for (int cell = 0; cell < kCellCount; ++cell)
        if (DotInfo* dot = board().getDot(cell); dot && dot->isPizza() && dot->getIndex() == cell)
            for (const int covered : DotInfo::getPizzaOccupys(cell)) board().setDot(covered, dot);
}

void RulesTest::layOnShelves(std::string_view text) {
    // Changes `level` itself, so the shelves stay until it is reset. Right walls set by the test
    // are kept.
    for (BoardCfg& walls : level.getBoardsDic())
        walls = recordAt<BoardCfg>(walls.getIndex(), hasRightWall(walls.getType()) ? kBoardRightBottom : kBoardBottom);
    lay(text);
}

void RulesTest::layFullBoard(const std::map<int, std::string>& pieces) {
    std::string text;
    for (int cell = 0; cell < kCellCount; ++cell) {
        text += cell > 0 && columnOf(cell) == 0 ? " / " : " ";
        // The colour moves on by one along a row and by two down a column, so no two neighbours
        // are alike. Red and purple do not occur and are free for the pieces of a test.
        text += pieces.contains(cell) ? pieces.at(cell) : kNames[kDotGreen + (columnOf(cell) + 2 * rowOf(cell)) % 4];
    }
    layOnShelves(text);
}

std::string RulesTest::picture() const {
    std::string text;
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            text += (column > 0 ? " " : row > 0 ? " / " : "") + writeCell(board(), cellAt(column, row));
    return text;
}

void RulesTest::runCascade() {
    // Takes the first step, and settling plays the rest until the board is at rest.
    rules().dismiss();
    standing = table.settle();
}

int RulesTest::countPieces() const {
    int count = 0;
    // Counts cells, so a block counts once for each cell that it covers.
    for (int cell = 0; cell < kCellCount; ++cell) count += board().getDot(cell) != nullptr;
    return count;
}
