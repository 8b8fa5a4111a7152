/// The state of the level in play: its pieces and ice, goals, moves and score. It is never saved.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Model/GameData/Board/DotInfo.h"
#include "Model/GameData/Board/TargetTable.h"
#include "Model/GameData/Config/LevelCfg.h"

enum ContinueAlertType : int { kContinueAlertOutOfMoves = 1, kContinueAlertCloseToWin };

/// How far the level has come. The rules change these freely.
struct PlayProgress {
    int moves = 0;
    int score = 0;
    int combo = 0;
    /// The score at the end of the turn before.
    int previousScore = 0;
    /// A swap has been kept.
    bool playerStarted = false;
    /// The eaters have had their bite in this turn, or must not have one.
    bool eatedPerRound = false;
    /// At the end: the moves left are being turned into specials.
    bool lastBonus = false;
    /// At the end: the specials on the board are being fired.
    bool lastDismiss = false;
    bool fiveMovesLeftAnimated = false;
    /// A dot of today's mission colour was collected.
    bool activityDotsCollected = false;
};

/// Any cell may be asked about; one off the board holds nothing.
class GameData final : public engine::Object, private PlayProgress {
public:
    static GameData* create() { return engine::make<GameData>(); }
    GameData();

    /// Builds the starting board. A level that cannot be played is logged, gives false, and leaves an empty board.
    /// The level keeps the number it is asked for, whatever its file calls itself.
    bool initWithLevel(int level);
    /// For a level that is not in the configuration: it takes the number that its file gives.
    bool initWithCfg(std::shared_ptr<const LevelCfg> cfg);
    /// Why the level cannot be played; empty when it can.
    const std::string& getFault() const { return m_fault; }

    int getLevel() const { return m_level; }
    const LevelCfg& getCfg() const { return *m_cfg; }
    int getMoves() const { return moves; }
    void setMoves(int left) { moves = left; }
    int getScore() const { return score; }
    void setScore(int points) { score = points; }
    int getCombo() const { return combo; }
    void setCombo(int chain) { combo = chain; }
    int getPreviousScore() const { return previousScore; }
    void setPreviousScore(int points) { previousScore = points; }
    bool getPlayerStarted() const { return playerStarted; }
    void setPlayerStarted(bool started) { playerStarted = started; }
    bool getEatedPerRound() const { return eatedPerRound; }
    void setEatedPerRound(bool eated) { eatedPerRound = eated; }
    bool getLastBonus() const { return lastBonus; }
    void setLastBonus(bool bonus) { lastBonus = bonus; }
    bool getLastDismiss() const { return lastDismiss; }
    void setLastDismiss(bool dismiss) { lastDismiss = dismiss; }
    bool get5MovesLeftAnimated() const { return fiveMovesLeftAnimated; }
    void set5MovesLeftAnimated(bool animated) { fiveMovesLeftAnimated = animated; }
    bool getActivityDotsCollected() const { return activityDotsCollected; }
    void setActivityDotsCollected(bool collected) { activityDotsCollected = collected; }
    bool isEnding() const { return lastBonus || lastDismiss; }

    /// A two-by-two piece lies under each of its four cells.
    const PerCell<engine::RefPtr<DotInfo>>& getDotsDic() const { return m_dots; }
    DotInfo* getDot(int cell) const { return isCell(cell) ? m_dots[cell].get() : nullptr; }
    /// Kept empty: no rule fills it.
    const PerCell<engine::RefPtr<DotInfo>>& getLastDotsDic() const { return m_lastDots; }
    /// Leaves the piece's own index alone. The piece that was there lives on to the end of the frame.
    void setDot(int cell, DotInfo* dot);
    void exchangeDots(int a, int b) { std::swap(m_dots[a], m_dots[b]); }
    int countDots(DotType type) const;
    /// The level's own layer.
    decltype(auto) getTerrainDic() const { return m_cfg->getTerrains(); }
    TerrainCfg getTerrain(int cell) const { return m_cfg->getTerrain(cell); }
    /// The ice that is left on each cell.
    const PerCell<TerrainEffectInfo>& getTerrainEffectInfoDic() const { return m_ice; }
    PerCell<TerrainEffectInfo>& getTerrainEffectInfoDic() { return m_ice; }
    /// None off the board.
    const TerrainEffectInfo& getTerrainEffect(int cell) const;
    /// Kept empty: no rule fills it.
    const PerCell<TerrainEffectInfo>& getLastTerrainEffectInfoDotsDic() const { return m_lastIce; }
    /// Whether a two-by-two piece fits with its top left on the cell.
    bool createPizzaFromCfg(int cell) const;

    /// The colours of new dots.
    const std::vector<DotType>& getDotAbleList() const { return m_colours; }
    /// The type of a new dot: a key, crown or black dot when the level calls for one and `uniformOnly` is false.
    DotType randomDot(bool uniformOnly) const;
    /// The entry cells, column by column.
    const Cells& getNewElementArrays() const { return m_spawnCells; }
    /// Every cell in the order of falling: those downstream of a portal first, then from the bottom up.
    const Cells& getCheckOrders() const { return m_checkOrders; }
    const PerCell<int>& getWeights() const { return m_weights; }
    /// The special dots that wait to fire.
    std::vector<engine::RefPtr<DotInfo>>& getWaitingEffectiveDots() { return m_waitingDots; }

    /// The cached answer of the diagonal-slide test; -1 when there is none.
    int getCanSlip(int cell) const { return isCell(cell) ? m_canSlip[cell] : -1; }
    void setCanSlip(int cell, int value) { m_canSlip[cell] = value; }
    void resetSlipArray() { m_canSlip.fill(-1); }

    /// What each goal has collected, and what it needs; the two hold the same goals.
    const TargetTable& getTargetCounts() const { return m_targetCounts; }
    TargetTable& getTargetCounts() { return m_targetCounts; }
    const TargetTable& getTargetNeeds() const { return m_targetNeeds; }
    /// The collected count of that goal; none when the level has no such goal.
    std::optional<int> getTargetCountInteger(TargetType type) const;
    /// The needed count of that goal, as the level file gives it or the eaters make it; none when there is no such
    /// goal.
    std::optional<int> getTargetNeedsString(TargetType type) const;
    /// The eater goal grows and shrinks with the eaters on the board.
    void refreshTargetNeeds();
    bool isFinish() const;
    ContinueAlertType getContinueType() const;

    // For judging a move on a copy of the board.
    GameData* getACopy() const;
    void initWithGameData(const GameData& other);
    /// From 0 to 1.
    float getCurrentTargetProgress() const;
    void saveCurrentTargetProgress() { m_savedProgress = getCurrentTargetProgress(); }
    /// The progress since it was saved, and the specials that stand ready; 9999999 once the goals are met.
    float getCurrentEvaluateValue() const;

private:
    friend class BoardBuilder;

    /// Wide enough for every goal to need as much as an int holds.
    struct GoalSum {
        std::int64_t need = 0;
        std::int64_t count = 0;
    };
    /// Of all the goals but the score, with no count above its need.
    GoalSum sumOfGoals() const;
    bool wantsAnother(DotType piece, LevelType onLevelsOfType) const;

    bool build(int level, std::shared_ptr<const LevelCfg> cfg);

    int m_level = 0;
    std::shared_ptr<const LevelCfg> m_cfg;
    std::string m_fault;
    PerCell<engine::RefPtr<DotInfo>> m_dots;
    PerCell<engine::RefPtr<DotInfo>> m_lastDots;
    PerCell<TerrainEffectInfo> m_ice;
    PerCell<TerrainEffectInfo> m_lastIce;
    TargetTable m_targetCounts;
    TargetTable m_targetNeeds;
    std::vector<DotType> m_colours;
    Cells m_spawnCells;
    Cells m_checkOrders;
    PerCell<int> m_weights{};
    PerCell<int> m_canSlip{};
    std::vector<engine::RefPtr<DotInfo>> m_waitingDots;
    float m_savedProgress = 0;
};
