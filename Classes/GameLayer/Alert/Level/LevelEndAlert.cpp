/*
 * Builds the parts that the end-of-level dialogs have in common and handles their ways out. The
 * level number is read once, at construction, and the title, the star thresholds and the retry all
 * use that copy. Leaving for the map and retrying both stop the jingle, whose id the subclass
 * supplies through getJingleId().
 */
#include "GameLayer/Alert/Level/LevelEndAlert.h"

#include "GameLayer/Alert/Level/GameStartAlert.h"
#include "GameLayer/Common/SceneRouter.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"

using namespace engine;

// Bases are initialised before members, so the sheet's path is built from `folder` before the move
// empties it.
LevelEndAlert::LevelEndAlert(std::string folder, int score)
    : Dialog(8, {"Alert/" + folder, "Font/EndLevelFont", "Font/EndScoreFont", "Font/GoalDetailScoreFont"}),
      m_folder(std::move(folder)),
      m_level(gameUser().getPlayingLevel()),
      score(score) {}

// Requires a config entry for m_level, as the pointer is dereferenced at once.
const LevelCfg& LevelEndAlert::getLevelCfg() const {
    return *GameConfig::sharedInstance().getLevelCfg(m_level);
}

void LevelEndAlert::addTitle(std::string_view titleStem) {
    place(sprite(m_folder + "/titlebar.png"), at(565, 1100));
    addCloseButton(fadedButton(m_folder + "/btn_close.png"), at(1050, 1070));
    placeRow({localizedSprite(m_folder + "/d"), numberLabel(m_level, "EndLevelFont"), localizedSprite(titleStem)},
             centredAt(1100), scaled(20));
}

std::vector<Sprite*> LevelEndAlert::addStars() {
    struct Star {
        const char* stem;
        Point position;
        int score;
    };
    const LevelCfg& level = getLevelCfg();
    const Star stars[] = {
        {"/smallstar", at(303, 874), level.getOneStarScore()},
        {"/bigstar", at(565, 894), level.getTwoStarScore()},
        {"/smallstar", at(837, 874), level.getThreeStarScore()},
    };

    std::vector<Sprite*> lit;
    for (const Star& star : stars) {
        place(sprite(m_folder + star.stem + ".png"), star.position);
        // The lit star covers the unlit one at the same spot. Reaching a threshold is enough: with
        // 100, 200 and 300, a score of 200 lights two.
        if (score >= star.score) lit.push_back(place(sprite(m_folder + star.stem + "_on.png"), star.position));
    }
    return lit;
}

unsigned LevelEndAlert::playJingle(SoundEffect jingle) {
    return gameSound().playEffect(jingle);
}

void LevelEndAlert::stopJingle() const {
    gameSound().stopEffect(getJingleId());
}

void LevelEndAlert::closeMenuItemAction() {
    clickAndStopTouch();
    SceneRouter::goToLoading();
    stopJingle();
}

Dialog* LevelEndAlert::offerRetry() {
    clickAndStopTouch();
    stopJingle();
    GameStartAlert* start = GameStartAlert::create(m_level);
    start->setLastKeybackToucher(this);
    slideIn(start, [this] { callDismiss(); });
    return start;
}
