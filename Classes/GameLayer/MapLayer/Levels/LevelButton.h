/// A level on the map: locked, current or open, with its number and the stars won.
#pragma once

#include "engine/scene/MenuItem.h"

struct LevelInfo;
class LevelButton final : public engine::MenuItemSprite {
public:
    /// The button of a level that the player has no record of is disabled.
    explicit LevelButton(int level);
    static LevelButton* createWithLevel(int level) { return engine::make<LevelButton>(level); }
    /// Only the picture of the level while it was locked.
    static engine::Node* createLock(int level);

    int getLevel() const { return m_level; }

private:
    /// The number, and the stars of a level passed.
    void createSprites(const LevelInfo* info);
    void addStars(int won);

    int m_level;
};
