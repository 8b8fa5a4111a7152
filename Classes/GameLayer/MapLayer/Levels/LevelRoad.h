/// The level buttons along the map's road, and the player's head, which stands on the highest of them.
#pragma once

#include <functional>
#include <map>

#include "engine/scene/Menu.h"

class LevelButton;

/// A level that the head has yet to reach keeps its lock until it is revealed.
class LevelRoad {
public:
    using LevelPressed = std::function<void(int level)>;

    LevelRoad(engine::Node& strip, const LevelPressed& pressed);

    void setTakesTouches(bool takes) { m_pLevelMenu->setTouchEnabled(takes); }
    /// Hides the buttons that lie outside these heights of the map.
    void showButtonsBetween(float bottom, float top);

    void walkHeadToCurrentLevel(std::function<void()> arrived);
    /// The lock fades, and the button grows out of it.
    void revealCurrentLevel(std::function<void()> revealed);

private:
    void createLevelButtons(const LevelPressed& pressed);
    void lockCurrentLevel();
    void addCurrentLevelBack();
    void addHeadSprite();
    LevelButton* currentButton() const;

    engine::Node& m_strip;
    engine::Menu* m_pLevelMenu;
    std::map<int, LevelButton*> m_buttons;
    engine::Node* m_pHeadSprite = nullptr;
    engine::WeakPtr<engine::Node> m_pNewLevelLock;
};
