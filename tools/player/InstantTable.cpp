/*
 * Runs the rules with no scene by standing in as their view. When the rules ask for an animation,
 * the view queues the call that would follow it, and endAnimation makes the oldest such call,
 * which may queue others. Each deed of the player starts something in the rules and then calls
 * settle, which empties the queue and reports the standing that the show methods have left behind.
 */
#include "tools/player/InstantTable.h"

#include "GameLayer/PlayLayer/Rules/RandomCells.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "tools/player/BoardChecks.h"

using namespace engine;

namespace {

constexpr int kMostAnimationsInATurn = 5000;

GameDataManager& rules() {
    return GameDataManager::shareGameDataManager();
}

// Adds new dots and lets the cells fall in their check order, again and again, until a whole pass
// moves nothing. The |= still checks the remaining cells after one has moved.
void letEverythingFall() {
    GameData& board = *rules().getGameData();
    for (bool moved = true; std::exchange(moved, false);) {
        rules().newDots();
        board.resetSlipArray();
        for (const int cell : board.getCheckOrders()) moved |= rules().checkAndFall(cell) != kNoCell;
    }
}

}  // namespace

Standing InstantTable::start(const LevelCfg& level, std::uint32_t seed, const std::vector<BoosterID>& boosters) {
    // Kept in a member so that the seeded draws last beyond this call, and set before the rules
    // build the board, so that its dots come from the seed too.
    m_seeded.emplace(seed);
    GameConfig::sharedInstance().setLevelCfg(level.getLevel(), level);
    gameUser().setPlayingLevel(level.getLevel());
    if (!rules().initWithLevel(level.getLevel())) return stuck(rules().getGameData()->getFault());

    attach();
    for (const BoosterID booster : boosters) applyBeforeLevel(booster);
    rules().dotsFall();
    return settle();
}

void InstantTable::applyBeforeLevel(BoosterID booster) {
    Cells plain = rules().getPlainDotCells();
    if (booster == kBoosterExtraMoves) rules().doPreItem1();
    if (booster == kBoosterColorDot && !plain.empty()) rules().doPreItem3(takeRandomCell(plain));
    if (booster == kBoosterStripeDots)
        for (int stripes = 0; stripes < 2 && !plain.empty(); ++stripes) rules().doPreItem2(takeRandomCell(plain));
}

Standing InstantTable::swap(BoardMove move) {
    rules().swapDots(move.from, move.to);
    return settle();
}

Standing InstantTable::useBooster(BoosterID booster, int cell) {
    gameUser().addItemCount(booster, 1);
    rules().useItem(cell, booster);
    return settle();
}

Standing InstantTable::answerOffer(bool accept) {
    // The offer left OutOfMoves here. Unless it is reset, settle would report the same offer again
    // after the player had accepted it.
    m_standing = Standing::PlayersMove;
    then(accept ? &GameDataManager::continueGame : &GameDataManager::gameFail);
    return settle();
}

void InstantTable::attach() {
    for (Piece& piece : m_pieces) piece.table = this;
    // Drops calls that an earlier game, given up as stuck, may have left waiting.
    m_animations.clear();
    m_standing = Standing::PlayersMove;
    rules().setPlayLayer(this, this);
}

bool InstantTable::endAnimation() {
    if (m_animations.empty()) return false;
    // Taken off the queue before it runs, because the call may itself add to the queue.
    const std::function<void()> callback = std::move(m_animations.front());
    m_animations.pop_front();
    callback();
    drainAutoreleasePool();
    return true;
}

Standing InstantTable::settle() {
    // Counting starts at 0, so the 5002nd call in one turn is the one that gives the game up.
    for (int animations = 0; endAnimation(); ++animations)
        if (animations > kMostAnimationsInATurn) return stuck("the board does not come to rest");
    // The checks hold for a board awaiting a move, so an offer or a finished game skips them.
    if (m_standing != Standing::PlayersMove) return m_standing;
    const std::string fault = findFaultOfRestingBoard(rules());
    return fault.empty() ? m_standing : stuck(fault);
}

DotView* InstantTable::getDotView(int cell) {
    return isCell(cell) ? &m_pieces[cell] : nullptr;
}

void InstantTable::swapDots(int a, int b, bool forward) {
    if (forward)
        then(&GameDataManager::swapAniFinish, a, b);
    else
        then(&GameDataManager::dismiss);
}

void InstantTable::beginToFall() {
    for (Piece& piece : m_pieces) piece.locked = false;
    // The whole fall is one entry in the queue, so dismiss follows only when nothing can move any
    // more.
    m_animations.emplace_back([] {
        letEverythingFall();
        rules().dismiss();
    });
}

void InstantTable::showNomatch(bool fail) {
    if (fail) then(&GameDataManager::gameFail);
}

void InstantTable::Piece::changeToAnotherTypeWithAni(DotExtType, float, bool last, int) {
    // Only the last piece queues the call, so a group of changed pieces leads to it once.
    if (last) table->then(&GameDataManager::dismiss3Ext);
}
