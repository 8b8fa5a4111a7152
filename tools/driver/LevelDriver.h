/// Plays one level of the real game by touches.
#pragma once

#include <optional>

#include "GameLayer/PlayLayer/PlayLayer.h"
#include "GameLayer/PlayLayer/Rules/GameDataManager.h"
#include "tools/driver/GameDriver.h"

class LevelDriver {
public:
    explicit LevelDriver(GameDriver& game) : m_game(game) {}
    /// Launches at the level with its tutorial behind the player, and returns at the first move.
    static LevelDriver startAt(GameDriver& game, int level);

    /// Goes straight to the play scene of the playing level, whose start banner is then on its way.
    void enter();
    /// The scene on screen; throws when there is none.
    PlayLayer& scene() const;
    GameData& board() const { return scene().getGameData(); }

    /// Until the board takes touches again or a dialog is ready; false when neither comes about within a minute.
    bool settle();
    /// The first way in which the sprites are not those of the model at rest; empty when there is none.
    std::string findFaultOfSprites() const;

    void tapCell(int cell);
    /// Drags, and returns with the turn under way.
    void swap(BoardMove move);
    /// The first swap, in the order of the cells, that the rules would keep.
    std::optional<BoardMove> findMove() const;
    /// Makes that swap and waits for the end of its turn; false when there is none, or the board does not settle.
    bool playAMove();
    /// Does what the tutorial's step shows; false when none is showing.
    bool followTutorial();
    /// Presses the booster's button, and waits for the bar to slide.
    void armBooster(int boosterId);

private:
    GameDriver& m_game;
};
