/*
 * Gives the separate rules one common way to the manager's board, view, sprites and turn flag. A
 * rule stores nothing here but the reference, so all of them see the same state. Sounds and
 * mission counts are filtered here, which lets the same rule code run headless or on a trial move.
 */
#include "GameLayer/PlayLayer/Rules/BoardRule.h"

#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "GameSound.h"
#include "Model/GameData/Player/DataSource.h"

using namespace engine;

GameData& BoardRule::board() const {
    return *m_manager.getGameData();
}

RuleSet& BoardRule::rules() const {
    return m_manager.rules();
}

MatchFinder BoardRule::matches() const {
    return m_manager.matchFinder(false);
}

bool BoardRule::isVisual() const {
    return m_manager.isVisual();
}

bool BoardRule::hasPlayLayer() const {
    return m_manager.getPlayLayer() != nullptr;
}

BoardView& BoardRule::view() const {
    return m_manager.view();
}

DotView& BoardRule::sprite(int cell) const {
    return m_manager.sprite(cell);
}

DotInfo* BoardRule::unlockedDotAt(int cell) const {
    DotInfo* dot = dotAt(cell);
    // The dot is tested first, so no sprite is asked for when the cell is empty.
    return dot && !sprite(cell).isLocked() ? dot : nullptr;
}

bool BoardRule::isTurnRunning() const {
    return m_manager.m_turnRunning;
}

// Const for the rule only: the flag lives in the manager, and a change is seen by every other rule
// at once.
void BoardRule::setTurnRunning(bool running) const {
    m_manager.m_turnRunning = running;
}

void BoardRule::playSound(SoundEffect effect) const {
    if (isVisual()) gameSound().playEffect(effect);
}

void BoardRule::playSoundWithoutRepeat(SoundEffect effect) const {
    if (isVisual()) gameSound().playSoundEffectWithoutRepeat(effect);
}

void BoardRule::countForMission(ActivityTaskType type, int amount) const {
    // A backup of the game data marks a trial move, so nothing is added to the player's counts
    // while one exists.
    if (!m_manager.getGameDataBackUp()) gameUser().addActivityTargetCounts(type, amount);
}
