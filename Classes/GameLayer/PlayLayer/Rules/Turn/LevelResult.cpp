/*
 * Settles a finished level. A win works out the stars, updates the player's record, unlocks the
 * next level, gives back a life and counts for missions, and saves this before the result is
 * shown; a loss is just shown and reported.
 */
#include "GameLayer/PlayLayer/Rules/Turn/LevelResult.h"

#include <algorithm>

#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Config/LevelName.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/core/Saturate.h"

using namespace engine;
using namespace zentar;

void LevelResult::gameWin() {
    const int stars = board().getCfg().getStarsFor(board().getScore());
    const bool newRecord = recordWin(stars);
    unlockNextLevel();
    if (!view().getLiveIsFull()) gameUser().addTotalLives(1);
    countForMission(ActivityTaskTypeEarnStars, stars);
    countForMission(ActivityTaskTypeWinLevels);
    DataSource::saveDataSource();

    view().showWin(board().getScore(), false, newRecord);
    ZTUmengHelper::finishLevel(analyticsName(), stars);
}

void LevelResult::gameFail() {
    view().showFail(board().getScore());
    ZTUmengHelper::failLevel(analyticsName());
}

bool LevelResult::recordWin(int stars) {
    const int level = gameUser().getPlayingLevel();
    const auto [entry, isFirst] = gameUser().getLevelInfos().try_emplace(level, level);
    LevelInfo& record = entry->second;
    // Compared before the high score is overwritten below. A level without an entry sets a record
    // at any score; after that, an equal score is not one.
    const bool newRecord = isFirst || board().getScore() > record.getHighscore();
    record.setStat(kLevelPassed);
    // A weaker win takes nothing away: 3 stars stay 3 after a win with 2.
    record.setStar(std::max(record.getStar(), stars));
    record.setHighscore(std::max(record.getHighscore(), board().getScore()));
    record.setPlaytimes(saturatedSum(record.getPlaytimes(), 1));
    return newRecord;
}

void LevelResult::unlockNextLevel() {
    GameUser& user = gameUser();
    const int next = saturatedSum(user.getCurrentLevel(), 1);
    // Winning an older level again unlocks nothing, and neither does winning one with no successor
    // in the configuration.
    if (user.getPlayingLevel() != user.getCurrentLevel() || !GameConfig::sharedInstance().getLevelCfg(next)) return;
    user.getLevelInfos()[next] = LevelInfo(next);
    user.setCurrentLevel(next);
    ZTUmengHelper::setUserLevel(next);
    countForMission(ActivityTaskTypeUnlockLevels);
}

std::string LevelResult::analyticsName() const {
    return levelAnalyticsName(board().getLevel());
}
