/// The player's progress on one level.
#pragma once

#include "Model/GameData/Player/SavedFields.h"

enum LevelStat : int { kLevelLocked, kLevelUnlocked, kLevelPassed };

struct LevelInfo final : zentar::ZTCoding {
    LevelInfo() = default;
    /// A level that has just been unlocked.
    explicit LevelInfo(int number) : stat(kLevelUnlocked), level(number) {}

    int key() const { return level; }

    void encodeWithCoder(zentar::ZTCoder& coder) const override { forEachSavedField(*this, SavedFieldWriter(coder)); }
    void initWithCoder(const zentar::ZTCoder& coder) override { forEachSavedField(*this, SavedFieldReader(coder)); }

    LevelStat stat = kLevelLocked;
    /// The wins.
    int playtimes = 0;
    int highscore = 0;
    int star = 0;
    int level = 0;

private:
    template <class Self, class Visit>
    static void forEachSavedField(Self& info, const Visit& visit) {
        visit("Stat", info.stat, kLevelLocked);
        visit("Playtimes", info.playtimes, 0);
        visit("Highscore", info.highscore, 0);
        visit("Star", info.star, 0);
        visit("Level", info.level, 0);
    }
};
