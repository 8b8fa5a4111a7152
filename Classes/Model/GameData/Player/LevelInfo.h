/// The player's progress on one level.
#pragma once

#include "Model/GameData/Player/SavedFields.h"

// Saved as the integers 0, 1 and 2, so reordering these or inserting one before the last would
// change what existing saves mean.
enum LevelStat : int { kLevelLocked, kLevelUnlocked, kLevelPassed };

class LevelInfo final : public zentar::ZTCoding {
public:
    // decodeRecord depends on this one: it builds a default record and then fills it through
    // initWithCoder.
    LevelInfo() = default;
    /// A level that has just been unlocked.
    explicit LevelInfo(int number) : m_stat(kLevelUnlocked), m_level(number) {}

    LevelStat getStat() const { return m_stat; }
    void setStat(LevelStat stat) { m_stat = stat; }
    /// The wins.
    int getPlaytimes() const { return m_playtimes; }
    void setPlaytimes(int wins) { m_playtimes = wins; }
    int getHighscore() const { return m_highscore; }
    void setHighscore(int score) { m_highscore = score; }
    int getStar() const { return m_star; }
    void setStar(int stars) { m_star = stars; }
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }

    void encodeWithCoder(zentar::ZTCoder& coder) const override { forEachSavedField(*this, SavedFieldWriter(coder)); }
    void initWithCoder(const zentar::ZTCoder& coder) override { forEachSavedField(*this, SavedFieldReader(coder)); }

private:
    // Self is const when writing and mutable when reading, so one list serves both. A field left
    // out here is neither saved nor restored, and a renamed key reads as missing from older saves.
    // LevelInfo(5) is written as Stat 1, Playtimes 0, Highscore 0, Star 0 and Level 5.
    template <class Self, class Visit>
    static void forEachSavedField(Self& info, const Visit& visit) {
        visit("Stat", info.m_stat, kLevelLocked);
        visit("Playtimes", info.m_playtimes, 0);
        visit("Highscore", info.m_highscore, 0);
        visit("Star", info.m_star, 0);
        visit("Level", info.m_level, 0);
    }

    LevelStat m_stat = kLevelLocked;
    int m_playtimes = 0;
    int m_highscore = 0;
    int m_star = 0;
    int m_level = 0;
};
