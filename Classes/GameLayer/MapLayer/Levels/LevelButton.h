/// A level on the map: locked, current or open, with its number and the stars won.
#pragma once

#include "engine/scene/MenuItem.h"

class LevelInfo;
class LevelButton final : public engine::MenuItemSprite {
public:
    static LevelButton* createWithLevel(int level) {
        auto* button = engine::make<LevelButton>();
        return button->initWithLevel(level) ? button : nullptr;
    }
    /// The button of a level that the player has no record of is disabled.
    bool initWithLevel(int level);
    /// Only the picture of the level while it was locked.
    static engine::Node* createLock(int level);

    int getLevel() const { return m_level; }

private:
    /// The number, and the stars of a level passed.
    void createSprites(const LevelInfo* info);
    void addStars(int won);

    int m_level = 0;
};
