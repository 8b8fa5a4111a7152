/// The rules of the board: it owns the level in play, and is the one door through which the scene reaches them.
#pragma once

#include <memory>

#include "GameLayer/PlayLayer/Rules/BoardView.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Board/MatchFinder.h"
#include "engine/core/Object.h"

struct RuleSet;

/// A move: the two cells to exchange.
struct BoardMove {
    int from;
    int to;

    bool operator==(const BoardMove&) const = default;
};

/// The rules change the model at once and ask the view to show it; the view calls back when it has. A turn is a
/// chain: swap, `dismiss`, fall, `dismiss`, and so on until a step finds nothing to clear.
class GameDataManager {
public:
    static GameDataManager& shareGameDataManager();

    GameDataManager();
    ~GameDataManager();

    /// False, with an empty board, when the level cannot be played.
    bool initWithLevel(int level);
    /// Null before the first level.
    GameData* getGameData() const { return m_pGameData; }
    DotInfo* getDot(int cell) const { return m_pGameData->getDot(cell); }
    const PerCell<engine::RefPtr<DotInfo>>& getAllDots() const { return m_pGameData->getDotsDic(); }
    const PerCell<TerrainEffectInfo>& getAllTerrainEffect() const { return m_pGameData->getTerrainEffectInfoDic(); }

    /// The link ends by itself with `owner`.
    void setPlayLayer(BoardView* view, const engine::Object* owner) { m_pPlayLayer = {view, owner}; }
    BoardView* getPlayLayer() const { return m_pPlayLayer; }
    /// When off, the rules run on the model alone: nothing is shown, no dot spawns and a turn has one step.
    void setVisual(bool visual) { m_bVisual = visual; }
    bool isVisual() const { return m_bVisual; }

    /// From an accepted swap or booster until the player may move again. No other is accepted meanwhile.
    bool isTurnRunning() const { return m_turnRunning; }

    // Matches. Unless told to ignore locks, these overlook the dots whose pictures are busy.
    MatchKind checkDots(int cell, Cells* cells, bool ignoreLock) const;
    /// True when a move starts at the cell; `cells` then holds the dots that it would bring together.
    bool checkIfDead(int cell, bool ignoreLock, Cells* cells = nullptr) const;
    bool isSwapBoarded(int a, int b) const;

    // What the player does. The two cells of a swap must be neighbours.
    void swapDots(int a, int b);
    /// False when the cell cannot take the booster, or the id is not that of a booster used in play.
    bool useItem(int cell, int boosterId);
    /// The boosters chosen before the level: five more moves, a striped dot, a rainbow.
    void doPreItem1();
    void doPreItem2(int cell);
    void doPreItem3(int cell);
    /// The cells whose dots the last two may change.
    Cells getPlainDotCells() const;

    // Where the rules go on when an animation has ended.
    void swapAniFinish(int a, int b);
    void dismiss();
    void dotsFall();
    /// The crayon has touched its dot: the hit, its sound and the fall.
    void strikeWithCrayon(int cell);
    void lastDismiss();
    /// Fires up to three specials of the end bonus; true when none was left.
    bool dismiss3Ext();
    void continueGame();
    void gameFail();
    void gameWin();

    // What the fall driver asks on every frame.
    void newDots();
    /// Moves the dot one step, and answers where to: `kNoCell` when it stays.
    int checkAndFall(int cell);

    // Trying a move.
    /// Plays the move on that board, headless and to the end of the turn. It spends no move, makes no sound and
    /// counts for no mission.
    void excuteOneStep(GameData* board, BoardMove step);
    /// Sets the level in play aside for another board, until `popGameData`.
    void exchangeGameData(GameData* board);
    void popGameData();
    GameData* getGameDataBackUp() const { return m_pGameDataBackUp; }

    void printDotsInfo() const;
    /// Offered as the step after a tried move; it does nothing.
    void lastStep() {}

    /// The single rules, for one another and for tests.
    RuleSet& rules() const { return *m_rules; }

private:
    friend class BoardRule;

    BoardView& view() const;
    DotView& sprite(int cell) const;
    MatchFinder matchFinder(bool ignoreLock) const;

    engine::WeakPtr<BoardView> m_pPlayLayer;
    engine::RefPtr<GameData> m_pGameData;
    engine::RefPtr<GameData> m_pGameDataBackUp;
    bool m_bVisual = true;
    bool m_turnRunning = false;
    std::unique_ptr<RuleSet> m_rules;
};
