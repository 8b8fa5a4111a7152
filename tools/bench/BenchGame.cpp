/*
 * Launches the game at its last level and plays it for the benchmarks. enter() leaves a settled
 * board, from which keepTurning() makes one swap whenever the touch gate is open.
 */
#include "tools/bench/BenchGame.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "GameLayer/Alert/AlertBase.h"
#include "GameLayer/MapLayer/MainLayer.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine/time/Clock.h"

void drawWholeFrame(GameDriver& game) {
    game.draw();
    glFinish();
}

BenchGame::BenchGame() {
    game.launchAtLevel(kLastLevel,
                       [](GameUser& user) { user.setLastDailyRewardTime(engine::shared<engine::Clock>().now()); });
    game.waitFor<MainLayer>();
}

int BenchGame::fullestLevel() {
    // Pairs compare by count first and by level second, so of {70, 12} and {70, 30} the latter
    // wins. Without levels the result is 0.
    std::pair<std::ptrdiff_t, int> fullest;
    for (const auto& [level, cfg] : GameConfig::sharedInstance().getAllLevelCfgs())
        fullest =
            std::max(fullest, {std::count_if(cfg->getTerrains().begin(), cfg->getTerrains().end(),
                                             [](const TerrainCfg& terrain) { return holdsPieces(terrain.getType()); }),
                               level});
    return fullest.second;
}

void BenchGame::enter(int level) {
    gameUser().setPlayingLevel(level);
    play.enter();
    play.settle();
}

bool BenchGame::canMove() const {
    return !game.find<AlertBase>() && play.findMove();
}

void BenchGame::keepTurning() {
    // The gate is asked after a restart too, so the same call can begin the new level's first
    // turn.
    if (game.find<AlertBase>()) enter(gameUser().getPlayingLevel());
    if (play.scene().touchGate().isOpen()) play.swap(play.findMove().value());
}
