/// All of a level being edited that is not a cell: its goals, moves, colours, spawns and stars.
#pragma once

#include "Model/GameData/Config/LevelCfg.h"

/// The goals of every level type are held side by side, so that trying another type loses nothing.
class LevelProperties {
public:
    // Copies what it needs into members and keeps no reference to the configuration, so later
    // edits leave that level as it was.
    explicit LevelProperties(const LevelCfg& level);

    LevelType getLevelType() const { return m_eLevelType; }
    // Changes only which goals getTargets picks; the counts of the other types stay as they are.
    void setLevelType(LevelType levelType) { m_eLevelType = levelType; }
    // Carried over from the level as it stands. Stepping the level type does not touch it.
    int getLimitType() const { return m_nLimitType; }
    void setLimitType(int limitType) { m_nLimitType = limitType; }
    int getLimitNum() const { return m_nLimitNum; }
    void setLimitNum(int limitNum) { m_nLimitNum = limitNum; }
    int getGuideID() const { return m_nGuideID; }
    void setGuideID(int guideID) { m_nGuideID = guideID; }
    // For an ice level this starts as the number of ice effects in its terrain; for another type
    // it starts at 0. Edits to the number do not reach the terrain.
    int getIceTargetNum() const { return m_nIceTargetNum; }
    void setIceTargetNum(int iceTargetNum) { m_nIceTargetNum = iceTargetNum; }
    int getKeyTargetNum() const { return m_nKeyTargetNum; }
    void setKeyTargetNum(int keyTargetNum) { m_nKeyTargetNum = keyTargetNum; }
    int getCrownTargetNum() const { return m_nCrownTargetNum; }
    void setCrownTargetNum(int crownTargetNum) { m_nCrownTargetNum = crownTargetNum; }
    // Independent of the star scores once loaded: the first star's score serves only as a fallback
    // when a score level is read.
    int getScoreTargetNum() const { return m_nScoreTargetNum; }
    void setScoreTargetNum(int scoreTargetNum) { m_nScoreTargetNum = scoreTargetNum; }
    TargetType getCollect1KindNum() const { return m_collect[0].type; }
    // Stores the kind unchecked, as do the setters of the other three slots. A caller that sets a
    // kind directly must keep the four distinct itself; stepCollectKind does so on its own.
    void setCollect1KindNum(TargetType kind) { m_collect[0].type = kind; }
    TargetType getCollect2KindNum() const { return m_collect[1].type; }
    void setCollect2KindNum(TargetType kind) { m_collect[1].type = kind; }
    TargetType getCollect3KindNum() const { return m_collect[2].type; }
    void setCollect3KindNum(TargetType kind) { m_collect[2].type = kind; }
    TargetType getCollect4KindNum() const { return m_collect[3].type; }
    void setCollect4KindNum(TargetType kind) { m_collect[3].type = kind; }
    int getCollect1Num() const { return m_collect[0].need; }
    // A count of 0 leaves the slot out of getTargets, but its kind stays and is still closed to
    // the other slots when they step.
    void setCollect1Num(int count) { m_collect[0].need = count; }
    int getCollect2Num() const { return m_collect[1].need; }
    void setCollect2Num(int count) { m_collect[1].need = count; }
    int getCollect3Num() const { return m_collect[2].need; }
    void setCollect3Num(int count) { m_collect[2].need = count; }
    int getCollect4Num() const { return m_collect[3].need; }
    void setCollect4Num(int count) { m_collect[3].need = count; }
    // Dots 1 to 6 are green, blue, yellow, brown, red and purple, each held at its number less
    // one.
    bool getDot1Able() const { return m_dotAble[0]; }
    void setDot1Able(bool able) { m_dotAble[0] = able; }
    bool getDot2Able() const { return m_dotAble[1]; }
    void setDot2Able(bool able) { m_dotAble[1] = able; }
    bool getDot3Able() const { return m_dotAble[2]; }
    void setDot3Able(bool able) { m_dotAble[2] = able; }
    bool getDot4Able() const { return m_dotAble[3]; }
    void setDot4Able(bool able) { m_dotAble[3] = able; }
    bool getDot5Able() const { return m_dotAble[4]; }
    void setDot5Able(bool able) { m_dotAble[4] = able; }
    bool getDot6Able() const { return m_dotAble[5]; }
    void setDot6Able(bool able) { m_dotAble[5] = able; }
    int getItemMAXCount() const { return m_item.limitCount; }
    void setItemMAXCount(int count) { m_item.limitCount = count; }
    int getItemCreatedProbability() const { return m_item.createdProbability; }
    void setItemCreatedProbability(int percent) { m_item.createdProbability = percent; }
    // Only whether the configured number was non-zero is kept, so the number itself cannot be had
    // back from here.
    bool getExhausted() const { return m_bExhausted; }
    void setExhausted(bool exhausted) { m_bExhausted = exhausted; }
    // The one, two and three star values sit at indices 0, 1 and 2. Nothing here checks that the
    // scores rise from one star to the next.
    int getOneStarScore() const { return m_stars[0].score; }
    void setOneStarScore(int score) { m_stars[0].score = score; }
    int getOneStarCoins() const { return m_stars[0].coins; }
    void setOneStarCoins(int coins) { m_stars[0].coins = coins; }
    int getOneStarLives() const { return m_stars[0].lives; }
    void setOneStarLives(int lives) { m_stars[0].lives = lives; }
    int getTwoStarScore() const { return m_stars[1].score; }
    void setTwoStarScore(int score) { m_stars[1].score = score; }
    int getTwoStarCoins() const { return m_stars[1].coins; }
    void setTwoStarCoins(int coins) { m_stars[1].coins = coins; }
    int getTwoStarLives() const { return m_stars[1].lives; }
    void setTwoStarLives(int lives) { m_stars[1].lives = lives; }
    int getThreeStarScore() const { return m_stars[2].score; }
    void setThreeStarScore(int score) { m_stars[2].score = score; }
    int getThreeStarCoins() const { return m_stars[2].coins; }
    void setThreeStarCoins(int coins) { m_stars[2].coins = coins; }
    int getThreeStarLives() const { return m_stars[2].lives; }
    void setThreeStarLives(int lives) { m_stars[2].lives = lives; }
    int getBlackMAXCount() const { return m_black.limitCount; }
    void setBlackMAXCount(int count) { m_black.limitCount = count; }
    int getBlackCreatedProbability() const { return m_black.createdProbability; }
    void setBlackCreatedProbability(int percent) { m_black.createdProbability = percent; }

    // Goes round the four types in the order of their values, coming back to the first after the
    // last. The goals of the type left behind are kept.
    void stepLevelType();
    /// On to the next kind on offer that no other slot has; `slot` counts from 0.
    void stepCollectKind(std::size_t slot);
    /// Gives a level without a goal the least one of its type.
    void fillEmptyGoal();

    /// Those of the current type.
    std::vector<TargetCfg> getTargets() const;
    /// The chosen colours, then as many of the random ones as there are colours left to draw them from.
    std::vector<DotType> getColours() const;

private:
    // Fills the goals of the level's own type alone; the others keep the defaults given below.
    // Needs m_eLevelType to be set already.
    void loadGoals(const LevelCfg& level);
    // Puts the level's goals in the front slots, then moves the kinds of the spare ones out of
    // their way.
    void loadCollectGoals(const LevelCfg& level);
    // True when another slot has the same kind, even one whose count is 0.
    bool sharesItsKind(std::size_t slot) const;

    // Decides which goals below are in force. It has no default, as the constructor takes it from
    // the level.
    LevelType m_eLevelType;
    int m_nLimitType;
    int m_nLimitNum;
    int m_nGuideID;
    // This count and the next three start at 0 because loadGoals sets those of one type at most; a
    // type first stepped to in the editor thus has no such goal until a number is entered or
    // fillEmptyGoal runs.
    int m_nIceTargetNum = 0;
    int m_nKeyTargetNum = 0;
    int m_nCrownTargetNum = 0;
    int m_nScoreTargetNum = 0;
    // Four different kinds to begin with, so a level without collect goals already keeps the rule
    // that no two slots share one.
    std::array<TargetCfg, 4> m_collect{{{kDotGreen}, {kDotBlue}, {kDotYellow}, {kDotBrown}}};
    /// For the colours 1 to 6.
    std::array<bool, kColourCount> m_dotAble{};
    // How many random entries the level's dot list held. It has no setter, and getColours limits
    // what it hands out without changing this.
    int m_randomColours = 0;
    SpawnCfg m_item;
    bool m_bExhausted;
    // Index 0 is one star and index 2 is three stars.
    std::array<StarCfg, 3> m_stars;
    SpawnCfg m_black;
};
