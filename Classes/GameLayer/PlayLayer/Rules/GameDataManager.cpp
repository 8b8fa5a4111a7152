/*
 * Holds the current board and the rule set, and passes the scene's calls to the rule in charge.
 * The rules reach pictures through `view()` and `sprite()`, which answer with a do-nothing object
 * when there is no scene, so the same rules can play a move with or without a display.
 * `excuteOneStep` relies on this: it puts another board in place, plays one move on it unseen, and
 * then restores the real board and flags.
 */
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"

#include "GameLayer/PlayLayer/Rules/BoardLog.h"
#include "GameLayer/PlayLayer/Rules/RuleSet.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"

using namespace engine;

GameDataManager& GameDataManager::shareGameDataManager() {
    return shared<GameDataManager>();
}

GameDataManager::GameDataManager() : m_rules(std::make_unique<RuleSet>(RuleSet{*this})) {}

// Defined here, where RuleSet is a complete type, as the `unique_ptr` needs in order to delete it.
GameDataManager::~GameDataManager() = default;

bool GameDataManager::initWithLevel(int level) {
    m_pGameData = GameData::create();
    // A turn cut off in the previous level must not leave the new one marked as running.
    m_turnRunning = false;
    return m_pGameData->initWithLevel(level);
}

// Never null for the callers: without a scene, or during a simulated move, they get the shared
// base BoardView.
BoardView& GameDataManager::view() const {
    BoardView* scene = m_bVisual ? m_pPlayLayer.get() : nullptr;
    return scene ? *scene : shared<BoardView>();
}

DotView& GameDataManager::sprite(int cell) const {
    DotView* picture = view().getDotView(cell);
    return picture ? *picture : shared<DotView>();
}

// With a scene, cells whose picture is locked are left out of matches. The test asks the sprite at
// the moment of the check, and it holds `this`, so the finder must not outlive the manager.
MatchFinder GameDataManager::matchFinder(bool ignoreLock) const {
    if (ignoreLock || !m_bVisual) return MatchFinder(*m_pGameData);
    return MatchFinder(*m_pGameData, [this](int cell) { return sprite(cell).isLocked(); });
}

MatchKind GameDataManager::checkDots(int cell, Cells* cells, bool ignoreLock) const {
    return matchFinder(ignoreLock).checkDots(cell, cells);
}

bool GameDataManager::checkIfDead(int cell, bool ignoreLock, Cells* cells) const {
    return matchFinder(ignoreLock).checkIfDead(cell, cells);
}

// Ignores locks, so the answer depends on the board alone.
bool GameDataManager::isSwapBoarded(int a, int b) const {
    return matchFinder(true).isSwapBoarded(a, b);
}

void GameDataManager::excuteOneStep(GameData* board, BoardMove step) {
    // Switched off before the move, so that the rules find no pictures and steps that would wait
    // on a timer, such as a rainbow's takeover, run at once. The whole move is then over before
    // the board is put back.
    const bool wasVisual = std::exchange(m_bVisual, false);
    // Saved because the simulated move works on the same flag as the real turn.
    const bool turnWasRunning = m_turnRunning;
    exchangeGameData(board);

    board->saveCurrentTargetProgress();
    m_rules->swapping.exchange(step.from, step.to);
    m_rules->swapping.setOff(step.from, step.to);

    popGameData();
    m_turnRunning = turnWasRunning;
    m_bVisual = wasVisual;
}

// There is room for one backup: a second exchange before `popGameData` would overwrite the first
// board, so simulated moves must not be nested.
void GameDataManager::exchangeGameData(GameData* board) {
    m_pGameDataBackUp = std::exchange(m_pGameData, board);
}

// Does nothing when no board was set aside, so the current one is never replaced by null.
void GameDataManager::popGameData() {
    if (m_pGameDataBackUp) m_pGameData = std::exchange(m_pGameDataBackUp, nullptr);
}

void GameDataManager::printDotsInfo() const {
    log("----printDotsInfo---begin----");
    logBoard([this](int cell) {
        // An empty cell is logged as -1.
        const DotInfo* dot = getDot(cell);
        return dot ? static_cast<int>(dot->getType()) : -1;
    });
    log("----printDotsInfo---end----");
}

// The scene's ways in.

void GameDataManager::swapDots(int a, int b) {
    // Simulated moves do not come this way; `excuteOneStep` calls `exchange` and `setOff`
    // directly.
    m_rules->swapping.swapDots(a, b);
}

bool GameDataManager::useItem(int cell, int boosterId) {
    return m_rules->boosters.useItem(cell, boosterId);
}

void GameDataManager::doPreItem1() {
    m_rules->boosters.doPreItem1();
}

void GameDataManager::doPreItem2(int cell) {
    m_rules->boosters.doPreItem2(cell);
}

void GameDataManager::doPreItem3(int cell) {
    m_rules->boosters.doPreItem3(cell);
}

Cells GameDataManager::getPlainDotCells() const {
    return m_rules->endBonus.getPlainDotCells();
}

void GameDataManager::swapAniFinish(int a, int b) {
    m_rules->swapping.swapAniFinish(a, b);
}

void GameDataManager::dismiss() {
    m_rules->cascade.dismiss();
}

void GameDataManager::dotsFall() {
    m_rules->gravity.dotsFall();
}

void GameDataManager::strikeWithCrayon(int cell) {
    m_rules->boosters.strikeWithCrayon(cell);
}

void GameDataManager::lastDismiss() {
    m_rules->endBonus.lastDismiss();
}

// The last leftover move to become a special carries on from here, once its sprite has changed.
bool GameDataManager::dismiss3Ext() {
    return m_rules->endBonus.dismiss3Ext();
}

void GameDataManager::continueGame() {
    m_rules->turnEnd.continueGame();
}

void GameDataManager::gameFail() {
    m_rules->result.gameFail();
}

void GameDataManager::gameWin() {
    m_rules->result.gameWin();
}

void GameDataManager::newDots() {
    m_rules->gravity.newDots();
}

int GameDataManager::checkAndFall(int cell) {
    return m_rules->gravity.checkAndFall(cell);
}
