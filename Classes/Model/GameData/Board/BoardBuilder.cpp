/*
 * Fills GameData from the level's tables in a fixed order: spawn cells, check order, colours,
 * fixed pieces, random dots, then ice and covers. After that only the random dots are rolled
 * again, until the board has no ready line and has a move. A portal loop, a bad colour list or too
 * many vain arrangements ends the build with a text that says why.
 */
#include "Model/GameData/Board/BoardBuilder.h"

#include <algorithm>

#include "Model/GameData/Board/MatchFinder.h"
#include "ZTKit/Data/ZTRandomHelper.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr int kMostRollsOfADot = 100;
constexpr int kMostArrangements = 200;

}  // namespace

std::string BoardBuilder::build() {
    m_data.m_dots = {};
    m_data.m_spawnCells.clear();
    for (int column = 0; column < kColumnCount; ++column)
        for (int row = 0; row < kRowCount; ++row)
            if (m_cfg.getTerrain(cellAt(column, row)).isEnterTerrain())
                m_data.m_spawnCells.push_back(cellAt(column, row));
    if (!initCheckOrders()) return "its portals form a loop";
    if (std::string fault = chooseColours(); !fault.empty()) return fault;

    placeFixedPieces();
    // The first roll comes before the covers because a cover needs a piece to lie on. Later rolls
    // skip covered dots, as isOpen refuses them, so these keep their cover and first colour.
    bool lineFree = rollRandomDots();
    placeIceAndCovers();
    for (int attempt = 0; attempt < kMostArrangements; ++attempt) {
        if (lineFree && MatchFinder(m_data).hasMove()) return {};
        lineFree = rollRandomDots();
    }
    return "no arrangement of its dots has a move";
}

std::string BoardBuilder::chooseColours() {
    if (m_cfg.getDotsList().empty()) return "it has no colours";
    std::vector<DotType>& colours = m_data.m_colours = m_cfg.getDotsList();
    // The count removed is the number of colours to draw. A list of green and two randoms leaves
    // green here and draws two from the pool of four.
    const std::size_t toChoose = std::erase(colours, kDotRandom);
    if (!std::all_of(colours.begin(), colours.end(), isColour)) return "one of its colours is none";

    std::vector pool{kDotYellow, kDotBrown, kDotRed, kDotPurple};
    for (const DotType colour : colours) std::erase(pool, colour);
    if (toChoose > pool.size()) return "it has too many random colours";
    // Each colour drawn leaves the pool, so none comes twice.
    for (std::size_t i = 0; i < toChoose; ++i)
        std::erase(pool, colours.emplace_back(zentar::ZTRandomHelper::randomElement(pool)));
    return {};
}

DotInfo* BoardBuilder::place(int cell) {
    const DotCfg& record = m_cfg.getDots()[cell];
    DotInfo* dot = m_data.m_dots[cell] = RefPtr<DotInfo>::make(record.getType(), cell);
    dot->setActivedDotsForPuzzle(record.getActivedDotsForPuzzle());
    const DotExtType special = record.getExtType();
    // A special outside the range 0 to 3 counts as none.
    dot->setExtType(special >= kDotExtNone && special <= kDotExtBomb ? special : kDotExtNone);
    dot->setChained(record.getChainned());
    return dot;
}

/// A record on a cell that a two-by-two piece has taken would cut that piece apart.
bool BoardBuilder::isOpen(int cell) const {
    const DotInfo* dot = m_data.getDot(cell);
    return holdsPieces(m_cfg.getTerrain(cell).getType()) && !(dot && (dot->isPizza() || dot->isFrozen()));
}

void BoardBuilder::placeFixedPieces() {
    // Going up through the cells meets the top-left cell of a two-by-two piece first; the piece
    // then closes its other three cells to their own records.
    for (int cell = 0; cell < kCellCount; ++cell) {
        const DotType type = m_cfg.getDots()[cell].getType();
        if (!isOpen(cell) || type <= kDotNone || type == kDotRandom || type > kDotPuzzle) continue;
        DotInfo* dot = place(cell);
        if (!dot->isPizza()) continue;
        // The right cell may belong to a piece from the row above: one at cell 1 holds 1, 2, 10
        // and 11, so a piece at 9 finds 10 taken and becomes a green dot. The cells below cannot
        // be taken yet.
        if (m_data.createPizzaFromCfg(cell) && isOpen(cellRightOf(cell))) {
            for (const int covered : DotInfo::getPizzaOccupys(cell)) m_data.m_dots[covered] = dot;
        } else {
            dot->setType(kDotGreen);
        }
    }
}

/// Returns whether every dot found a colour that completes no line. After one that did not, the rest do not try.
bool BoardBuilder::rollRandomDots() {
    bool lineFree = true;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!isOpen(cell) || m_cfg.getDots()[cell].getType() != kDotRandom) continue;
        DotInfo* dot = place(cell);
        int rolls = 0;
        // A dot that makes a line twice and then none stops with rolls at 2. Once lineFree is
        // false the loop runs a single time, just to give the dot a colour.
        do {
            dot->setType(m_data.randomDot(false));
        } while (lineFree && MatchFinder(m_data).checkDots(cell) != kMatchNone && ++rolls < kMostRollsOfADot);
        lineFree &= rolls < kMostRollsOfADot;
    }
    return lineFree;
}

void BoardBuilder::placeIceAndCovers() {
    check(m_cfg.hasTerrainEffect(), "initWithLevel: the level has no layer of ice");
    for (int cell = 0; cell < kCellCount; ++cell) {
        m_data.m_ice[cell] = TerrainEffectInfo::create(
            std::clamp(m_cfg.getTerrainEffect()[cell].getType(), kTerrainEffectNone, kTerrainEffectTripleIce));
        const FrozenCfg cover = m_cfg.getFrozenCfg(cell);
        // The four cells of a two-by-two piece share one DotInfo, so the last of them with a cover
        // decides it.
        if (DotInfo* dot = m_data.getDot(cell); dot && cover.getLevel() > 0)
            dot->setFrozenInfo(FrozenInfo(cover.getPosX(), cover.getPosY(), cover.getLevel()));
    }
}

bool BoardBuilder::initCheckOrders() {
    PerCell<int>& weights = m_data.m_weights = {};
    bool ends = true;
    for (int column = 0; column < kColumnCount; ++column) {
        for (int row = kRowCount - 1; row >= 0; --row) {
            const PortalCfg portal = m_cfg.getPortal(cellAt(column, row));
            if (portal.getType() == kPortalEnter) ends &= setCheckOrders(portal.getLinkedPortal(), 1);
        }
    }

    Cells& order = m_data.m_checkOrders = {};
    for (int row = kRowCount - 1; row >= 0; --row)
        for (int column = 0; column < kColumnCount; ++column) order.push_back(cellAt(column, row));
    // Heavier cells come first; being stable, the sort keeps equal weights from the bottom row up
    // and from left to right.
    std::stable_sort(order.begin(), order.end(), [&weights](int a, int b) { return weights[a] > weights[b]; });
    return ends;
}

/// Weighs the cells below a portal's exit, and on through further portals. False when that goes round for ever.
bool BoardBuilder::setCheckOrders(int start, int weight) {
    // A chain of portals without a loop cannot have more stretches than the board has cells, so a
    // greater weight means a loop.
    if (weight > kCellCount) return false;
    // A start that already weighs as much needs no second walk; a heavier chain walks it again and
    // raises the weights.
    if (!isCell(start) || m_data.m_weights[start] >= weight) return true;
    for (int cell = start; holdsPieces(m_cfg.getTerrain(cell).getType()); cell = cellBelow(cell)) {
        m_data.m_weights[cell] = weight;
        const PortalCfg portal = m_cfg.getPortal(cell);
        if (portal.getType() == kPortalEnter) return setCheckOrders(portal.getLinkedPortal(), weight + 1);
        // Another exit begins a stretch of its own, weighed from its own portal, and a bottom wall
        // ends this one.
        if ((portal.getType() == kPortalExit && cell != start) || hasBottomWall(m_cfg.getBoard(cell))) break;
    }
    return true;
}
