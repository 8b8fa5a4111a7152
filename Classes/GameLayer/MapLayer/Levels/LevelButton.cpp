/*
 * Builds the button of one level from the player's record of it and the level's config.
 * initWithLevel looks up the record, uses one picture for both the normal and the pressed image,
 * then adds the number and, for a passed level, its stars. All of this is decided once, so later
 * progress does not show on a button that already exists.
 */
#include "GameLayer/MapLayer/Levels/LevelButton.h"

#include "GameLayer/Common/Buttons.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/ScenePlace.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Screen/ZTResValue.h"
#include "ZTKit/Text/ZTLabelSpriteFrame.h"
#include "engine/core/Text.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr std::string_view kLockedPicture = "MapLayerUI/locked.png";

/// Along the button's lower edge.
constexpr ScenePlace kStars[] = {
    {{30, 0}, {14, 0}, {14, 0}, {18, 0}, {18, 0}},
    {{65, 0}, {31, 0}, {31, 0}, {40, 0}, {40, 0}},
    {{100, 0}, {48, 0}, {48, 0}, {61, 0}, {61, 0}},
};

std::string pictureOf(int level, const LevelInfo* info) {
    const LevelCfg* cfg = GameConfig::sharedInstance().getLevelCfg(level);
    // This comes before the test for the current level, so even that one shows the lock while its
    // record is missing or locked. It also makes sure that cfg is not null below.
    if (!cfg || !info || info->getStat() == kLevelLocked) return std::string(kLockedPicture);
    if (level == gameUser().getCurrentLevel()) return "MapLayerUI/levelbutton_current.png";
    return format("MapLayerUI/levelbutton_%d.png", static_cast<int>(cfg->getLevelType()));
}

void addNumber(Node* face, int level) {
    ZTLabelSpriteFrame* number = numberLabel(level, "LevelFont");
    number->setCharacterOffset({resNumber(0, 0, -1), 0});
    centreOn(face, number, 1);
}

}  // namespace

bool LevelButton::initWithLevel(int level) {
    m_level = level;
    const auto& infos = gameUser().getLevelInfos();
    const LevelInfo* info = infos.contains(level) ? &infos.at(level) : nullptr;

    const std::string picture = pictureOf(level, info);
    setNormalImage(sprite(picture));
    setSelectedImage(sprite(picture));
    showPressed(*getSelectedImage(), Pressed::Tinted);
    setEnabled(info != nullptr);
    createSprites(info);
    return true;
}

void LevelButton::createSprites(const LevelInfo* info) {
    addNumber(this, m_level);
    if (info && info->getStat() == kLevelPassed) addStars(info->getStar());
}

Node* LevelButton::createLock(int level) {
    Sprite* lock = sprite(kLockedPicture);
    addNumber(lock, level);
    return lock;
}

void LevelButton::addStars(int won) {
    for (const ScenePlace& place : kStars) placeOn(this, sprite("MapLayerUI/start1.png"), place.get());
    // Covers the first places with the second picture: 2 stars won cover those at 30 and 65 and
    // leave the one at 100 as it was. A count above three is cut to the three places.
    for (int star = 0; star < won && star < std::ssize(kStars); ++star)
        placeOn(this, sprite("MapLayerUI/start2.png"), kStars[star].get());
}
