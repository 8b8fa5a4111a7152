/// What every rule has to hand: the board, the view, and the other rules.
#pragma once

#include "GameLayer/PlayLayer/Rules/BoardView.h"
#include "Model/GameData/Board/MatchFinder.h"

class GameDataManager;
struct RuleSet;
enum class SoundEffect;

/// Headless, or with no scene, the view and the sprites are ones that do nothing; so a rule need not ask.
class BoardRule {
public:
    explicit BoardRule(GameDataManager& manager) : m_manager(manager) {}

protected:
    GameData& board() const;
    DotInfo* dotAt(int cell) const { return board().getDot(cell); }
    /// The cells whose pieces pass the test, in order.
    template <class Test>
    Cells cellsWhere(Test passes) const {
        Cells cells;
        for (int cell = 0; cell < kCellCount; ++cell)
            if (const DotInfo* dot = dotAt(cell); dot && passes(*dot)) cells.push_back(cell);
        return cells;
    }
    RuleSet& rules() const;
    /// Overlooks the dots whose sprites are locked.
    MatchFinder matches() const;

    bool isVisual() const;
    bool hasPlayLayer() const;
    BoardView& view() const;
    DotView& sprite(int cell) const;
    /// Null also when the dot's sprite is locked.
    DotInfo* unlockedDotAt(int cell) const;

    bool isTurnRunning() const;
    void setTurnRunning(bool running) const;

    void playSound(SoundEffect effect) const;
    void playSoundWithoutRepeat(SoundEffect effect) const;
    /// A move that is only being tried counts for nothing.
    void countForMission(ActivityTaskType type, int amount = 1) const;

private:
    GameDataManager& m_manager;
};
