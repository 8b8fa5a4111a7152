/*
 * Puts a button for each configured level on the map's strip and stands the player's head at the
 * stored head level. If that is the current level, its highlight is added at once; otherwise the
 * current button is hidden under a lock, which revealCurrentLevel later takes away. The buttons
 * must be created before this choice, since the current one is looked up in m_buttons.
 */
#include "GameLayer/MapLayer/Levels/LevelRoad.h"

#include "GameLayer/Common/Motions.h"
#include "GameLayer/Common/Pictures.h"
#include "GameLayer/Common/Widgets/EditorLink.h"
#include "GameLayer/MapLayer/Levels/LevelButton.h"
#include "GameLayer/MapLayer/MapLayout.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "engine_extension/Menus/IgnoreMoveMenu.h"

using namespace engine;

namespace {

constexpr float kWalkSeconds = 0.8f;
constexpr float kRevealFadeSeconds = 0.2f;
constexpr float kRevealGrowSeconds = 0.4f;
constexpr float kUnrevealedScale = 0.1f;

constexpr float kEditorLinkFontSize = 15;
constexpr Point kEditorLinkOffset{0, 50};

// A level without a config falls back to the strip's origin, so the head or highlight still gets a
// position.
Point positionOf(int level) {
    const LevelCfg* cfg = GameConfig::sharedInstance().getLevelCfg(level);
    return cfg ? cfg->getMapPosition() : Point{};
}

Point headPositionOn(int level) {
    return positionOf(level) + Point{0, zentar::resNumber(155, 65, 65, 78, 78, zentar::kZTResolution720x1280)};
}

}  // namespace

LevelRoad::LevelRoad(Node& strip, const LevelPressed& pressed)
    : m_strip(strip), m_pLevelMenu(placeOn(&strip, IgnoreMoveMenu::create(), {}, kStripZLevels)) {
    createLevelButtons(pressed);
    gameUser().getCurrentHeadLevel() == gameUser().getCurrentLevel() ? addCurrentLevelBack() : lockCurrentLevel();
    addHeadSprite();
}

void LevelRoad::createLevelButtons(const LevelPressed& pressed) {
    for (const auto& [level, cfg] : GameConfig::sharedInstance().getAllLevelCfgs()) {
        LevelButton* button = placeOn(m_pLevelMenu, LevelButton::createWithLevel(level), cfg->getMapPosition());
        // The function is captured by value, as the reference given to the constructor may be gone
        // by the time of a press.
        button->setCallback([pressed, button] { pressed(button->getLevel()); });
        m_buttons[level] = button;
        // A locked level's button cannot be pressed, but its link can.
        if (CONFIG_VERSION())
            placeOn(m_pLevelMenu, editorLink(level, kEditorLinkFontSize), cfg->getMapPosition() + kEditorLinkOffset);
    }
}

void LevelRoad::lockCurrentLevel() {
    LevelButton* button = currentButton();
    // Without a button for the current level nothing is hidden, and m_pNewLevelLock stays empty.
    if (!button) return;
    button->setOpacity(0);
    // Left small and transparent in its place, ready for revealCurrentLevel to fade it in and grow
    // it.
    button->setScale(kUnrevealedScale);
    m_pNewLevelLock =
        placeOn(&m_strip, LevelButton::createLock(button->getLevel()), button->getPosition(), kStripZLevels);
}

void LevelRoad::addCurrentLevelBack() {
    placeOn(&m_strip, sprite("MapLayerUI/currentback.png"), positionOf(gameUser().getCurrentLevel()), kStripZHighlight)
        ->runAction(ripple());
}

void LevelRoad::addHeadSprite() {
    m_pHeadSprite = placeOn(&m_strip, sprite("MapLayerUI/icon.png"), headPositionOn(gameUser().getCurrentHeadLevel()),
                            kStripZScenery);
    m_pHeadSprite->runAction(breatheGently());
}

void LevelRoad::showButtonsBetween(float bottom, float top) {
    for (const auto& [level, button] : m_buttons) {
        // The unscaled size is used, so a button still shrunk for its reveal is judged by its full
        // box. Touching an edge counts: a box from 60 to 140 is shown for a bottom of 140 and
        // hidden for 141.
        const Rect box = Rect::around(button->getPosition(), button->getContentSize());
        button->setVisible(box.maxY() >= bottom && box.minY() <= top);
    }
}

// Moves only the sprite; the stored head level is not changed here.
void LevelRoad::walkHeadToCurrentLevel(std::function<void()> arrived) {
    m_pHeadSprite->runAction(
        sequence(moveTo(kWalkSeconds, headPositionOn(gameUser().getCurrentLevel())), call(std::move(arrived))));
}

void LevelRoad::revealCurrentLevel(std::function<void()> revealed) {
    if (m_pNewLevelLock) m_pNewLevelLock->runAction(sequence(fadeOut(kRevealFadeSeconds), removeSelf()));

    LevelButton* button = currentButton();
    // The caller still gets its call, so whatever waits for the reveal goes on.
    if (!button) return revealed();
    const Action appear = sequence(fadeIn(kRevealFadeSeconds), call([this] { addCurrentLevelBack(); }));
    // The button waits 0.2 s for the lock to fade, then fades in over 0.2 s while it grows over
    // 0.4 s. The highlight therefore appears at 0.4 s, and revealed runs at 0.6 s.
    button->runAction(
        sequence(delay(kRevealFadeSeconds), spawn(appear, popIn(kRevealGrowSeconds)), call(std::move(revealed))));
}

LevelButton* LevelRoad::currentButton() const {
    const auto button = m_buttons.find(gameUser().getCurrentLevel());
    return button == m_buttons.end() ? nullptr : button->second;
}
