/*
 * Finds lines by walking from a cell in four directions, and moves by swapping two dots on the
 * live board, looking for lines and swapping them back. hasMove puts one cell after another to
 * checkIfDead, which tries the four neighbours with isMove, which in turn asks checkDots. Nothing
 * else may read the board between the two swaps. The lock test goes by cell, not by dot, so it
 * does not follow a dot through the trial.
 */
#include "Model/GameData/Board/MatchFinder.h"

#include <algorithm>

namespace {

constexpr int kShortestLine = 3;

MatchKind classify(int across, int down) {
    const bool crosses = across >= kShortestLine && down >= kShortestLine;
    // Crosses come before the plain lines, so 4 across and 3 down is a cross, not a four, while 5
    // across and 2 down drops through to a five row.
    if (crosses) return across >= 5 || down >= 5 ? kMatchCrossFive : kMatchCross;
    if (across >= 5) return kMatchFiveRow;
    if (down >= 5) return kMatchFiveColumn;
    if (across == 4) return kMatchFourRow;
    if (down == 4) return kMatchFourColumn;
    return across == kShortestLine || down == kShortestLine ? kMatchThree : kMatchNone;
}

bool combine(const DotInfo& a, const DotInfo& b) {
    const auto isRainbowPair = [](const DotInfo& one, const DotInfo& other) {
        return one.isMatched(kDotRainbow) && other.getType() <= kDotRainbow;
    };
    return isRainbowPair(a, b) || isRainbowPair(b, a) ||
           (a.getExtType() != kDotExtNone && b.getExtType() != kDotExtNone);
}

}  // namespace

bool containThisIndex(int index, const Cells& cells) {
    return std::find(cells.begin(), cells.end(), index) != cells.end();
}

const DotInfo* MatchFinder::matchable(int cell) const {
    const DotInfo* dot = m_data.getDot(cell);
    return dot && dot->canMatch() && !dot->getJustDismissed() && !(m_isLocked && m_isLocked(cell)) ? dot : nullptr;
}

int MatchFinder::walk(int centre, int right, int down, Cells* cells) const {
    int count = 0;
    for (int cell = cellBeside(centre, right, down);; cell = cellBeside(cell, right, down), ++count) {
        const DotInfo* dot = m_data.getDot(cell);
        if (!dot || !dot->isMatched(*m_data.getDot(centre)) || !matchable(cell)) return count;
        if (cells) cells->push_back(cell);
    }
}

MatchKind MatchFinder::checkDots(int index, Cells* cells) const {
    if (cells) cells->clear();
    const DotInfo* centre = matchable(index);
    // A dot that has just changed cannot be the centre, though walk may still count it in a
    // neighbour's line.
    if (!centre || centre->getJustChange()) return kMatchNone;

    const auto line = [&](int right, int down) {
        const int oneWay = walk(index, right, down, cells);
        const int others = oneWay + walk(index, -right, -down, cells);
        // The newest entries are this line's, so a line that is too short is cut off again: one
        // like dot beside the centre makes 2, and that one entry goes.
        if (cells && others + 1 < kShortestLine) cells->resize(cells->size() - others);
        return others + 1;
    };
    const int down = line(0, 1);
    const MatchKind kind = classify(line(-1, 0), down);
    if (cells && kind != kMatchNone) cells->push_back(index);
    return kind;
}

bool MatchFinder::isSwapBoarded(int a, int b) const {
    // Walls are looked up on the left or upper cell of a pair, which is the one with the lower
    // index.
    const auto [low, high] = std::minmax(a, b);
    const BoardType walls = m_data.getCfg().getBoard(low);
    return (high == low + 1 && hasRightWall(walls)) || (high == low + kColumnCount && hasBottomWall(walls));
}

bool MatchFinder::isMove(int index, int neighbour, Cells* cells) const {
    const DotInfo* dot = m_data.getDot(index);
    const DotInfo* other = m_data.getDot(neighbour);
    if (!dot || !other || !dot->canSwap() || !other->canSwap() || isSwapBoarded(index, neighbour)) return false;
    if (combine(*dot, *other)) {
        if (cells) *cells = {index, neighbour};
        return true;
    }

    m_data.exchangeDots(index, neighbour);
    const bool matches = checkDots(index, cells) != kMatchNone || checkDots(neighbour, cells) != kMatchNone;
    m_data.exchangeDots(index, neighbour);
    if (cells) {
        const auto swapped = std::stable_partition(cells->begin(), cells->end(),
                                                   [=](int cell) { return cell != index && cell != neighbour; });
        // The dots are back in place, so the one that matched at index now stands at neighbour,
        // and the other way round.
        std::transform(swapped, cells->end(), swapped, [=](int cell) { return cell == index ? neighbour : index; });
    }
    return matches;
}

bool MatchFinder::checkIfDead(int index, Cells* cells) const {
    if (cells) cells->clear();
    for (const int neighbour : {cellAbove(index), cellBelow(index), cellRightOf(index), cellLeftOf(index)})
        if (isMove(index, neighbour, cells)) return true;
    return false;
}

bool MatchFinder::hasMove() const {
    for (int cell = 0; cell < kCellCount; ++cell)
        if (checkIfDead(cell)) return true;
    return false;
}
