/// What greets the player on the map: news of challenges, gifts, and the head's walk to a level just unlocked.
#pragma once

#include "GameLayer/Common/Guide/GuideNewLayer.h"
#include "engine/scene/Menu.h"

class LevelRoad;

/// Each dialog that it opens hands the sequence on, through the map, when it closes.
class MapEntry {
public:
    /// The map hears when the challenge tutorial is done, and hands it back to `endGuide`.
    MapEntry(engine::Layer& map, GuideNewLayerDelegate& guideDelegate, engine::Menu& menu, engine::Layer& strip,
             LevelRoad& road, const engine::Node& challengeItem)
        : m_map(map),
          m_guideDelegate(guideDelegate),
          m_menu(menu),
          m_strip(strip),
          m_road(road),
          m_challengeItem(challengeItem) {}

    void begin();
    void showHeadMoveAni();
    void challengeAlertGuideEnd();
    /// Opens the level's start dialog or, in editor mode, the editor.
    void showLevelInfoAction(int level);
    void endGuide();

private:
    void greetWithoutWalk();
    void greetNewLevel();
    void newLevelButtonFadeIn();
    void offerDailyBonus();

    void showGuide();
    void openChallengeAlertWithGuide(bool withGuide);

    void setMenusTakeTouches(bool take);

    engine::Layer& m_map;
    GuideNewLayerDelegate& m_guideDelegate;
    engine::Menu& m_menu;
    engine::Layer& m_strip;
    LevelRoad& m_road;
    const engine::Node& m_challengeItem;
    /// The challenge tutorial was shown on this entry, and no walk has followed it yet.
    bool m_bGuideShown = false;
    /// The challenge tutorial's overlay while it is on screen.
    engine::WeakPtr<GuideNewLayer> m_pGuideLayer;
};
