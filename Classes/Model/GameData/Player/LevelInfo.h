/// The player's progress on one level.
#pragma once

#include "ZTKit/Data/ZTCoder.h"

enum LevelStat : int { kLevelLocked, kLevelUnlocked, kLevelPassed };

struct LevelInfo final : zentar::ZTCoding {
    LevelInfo() = default;
    /// A level that has just been unlocked.
    explicit LevelInfo(int number) : stat(kLevelUnlocked), level(number) {}

    int key() const { return level; }

    void encodeWithCoder(zentar::ZTCoder& coder) const override {
        coder.encodeIntForKey(stat, "Stat");
        coder.encodeIntForKey(playtimes, "Playtimes");
        coder.encodeIntForKey(highscore, "Highscore");
        coder.encodeIntForKey(star, "Star");
        coder.encodeIntForKey(level, "Level");
    }
    void initWithCoder(const zentar::ZTCoder& coder) override {
        stat = static_cast<LevelStat>(coder.decodeIntForKey("Stat"));
        playtimes = coder.decodeIntForKey("Playtimes");
        highscore = coder.decodeIntForKey("Highscore");
        star = coder.decodeIntForKey("Star");
        level = coder.decodeIntForKey("Level");
    }

    LevelStat stat = kLevelLocked;
    /// The wins.
    int playtimes = 0;
    int highscore = 0;
    int star = 0;
    int level = 0;
};
