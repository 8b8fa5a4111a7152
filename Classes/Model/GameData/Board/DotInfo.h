/// One piece of the level in play, and the questions that the rules ask of it.
#pragma once

#include <optional>

#include "Model/GameData/Board/Cell.h"
#include "Model/GameData/Board/CellRecord.h"
#include "ZTKit/Data/ZTCoder.h"

/// A frozen cover over the piece of one cell.
class FrozenInfo : public CellRecord {
public:
    FrozenInfo(int column, int row, int level) : CellRecord(column, row), m_level(level) {}

    /// 0 for no cover, up to 3 for the strongest.
    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }

private:
    int m_level = 0;
};

/// The ice left on one cell.
class TerrainEffectInfo final : public zentar::ZTCoding {
public:
    static TerrainEffectInfo create(TerrainEffectType type = kTerrainEffectNone) {
        TerrainEffectInfo ice;
        ice.setType(type);
        return ice;
    }

    /// The layers that are left.
    TerrainEffectType getType() const { return m_type; }
    void setType(TerrainEffectType type) { m_type = type; }

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

private:
    TerrainEffectType m_type = kTerrainEffectNone;
};

class DotInfo final : public engine::Object, public zentar::ZTCoding {
public:
    explicit DotInfo(DotType type = kDotNone, int index = kNoCell) : m_type(type), m_index(index) {}
    static DotInfo* create(DotType type = kDotNone, int index = kNoCell) { return engine::make<DotInfo>(type, index); }
    /// Without the flags of the turn and the colours of a puzzle piece.
    DotInfo* copyADot() const;

    DotType getType() const { return m_type; }
    void setType(DotType type) { m_type = type; }
    DotExtType getExtType() const { return m_extType; }
    void setExtType(DotExtType type) { m_extType = type; }
    /// Of a two-by-two piece, its top-left cell.
    int getIndex() const { return m_index; }
    void setIndex(int cell) { m_index = cell; }
    bool isStable() const { return m_stable; }
    void setStable(bool stable) { m_stable = stable; }
    bool getChained() const { return m_chained; }
    void setChained(bool chained) { m_chained = chained; }
    const std::optional<FrozenInfo>& getFrozenInfo() const { return m_frozen; }
    void setFrozenInfo(std::optional<FrozenInfo> cover) { m_frozen = cover; }
    int getFrozenLevel() const { return m_frozen ? m_frozen->getLevel() : 0; }
    void setFrozenLevel(int level) {
        if (!m_frozen) m_frozen = FrozenInfo(columnOf(m_index), rowOf(m_index), 0);
        m_frozen->setLevel(level);
    }

    /// Moved, spawned or swapped since the last step of the cascade.
    bool getJustMove() const { return m_justMove; }
    void setJustMove(bool flag) { m_justMove = flag; }
    /// Has just become a special or lost its chain.
    bool getJustChange() const { return m_justChange; }
    void setJustChange(bool flag) { m_justChange = flag; }
    /// Was hit in this step.
    bool getJustDismissed() const { return m_justDismissed; }
    void setJustDismissed(bool flag) { m_justDismissed = flag; }
    bool getJustPuzzleActived() const { return m_justPuzzleActived; }
    void setJustPuzzleActived(bool flag) { m_justPuzzleActived = flag; }

    const std::vector<DotType>& getActivedDotsForPuzzle() const { return m_puzzleColours; }
    void setActivedDotsForPuzzle(std::vector<DotType> colours) { m_puzzleColours = std::move(colours); }
    /// Notes a colour cleared beside a puzzle piece, and returns whether it counted. None does once the level is
    /// ending.
    bool activePuzzle(DotType colour, bool levelIsEnding);

    static bool isBalloon(DotType type) { return type >= kDotBalloon && type <= kDotBalloonLast; }
    static bool isPizza(DotType type) { return type >= kDotPizza && type <= kDotPizzaLast; }
    static std::array<int, 4> getPizzaOccupys(int cell) {
        return {cell, cell + 1, cell + kColumnCount, cell + kColumnCount + 1};
    }
    static TargetType getCollectTargetType(DotType type);
    TargetType getCollectTargetType() const { return getCollectTargetType(m_type); }

    bool isPizza() const { return isPizza(m_type); }
    bool isBalloon() const { return isBalloon(m_type); }
    bool isChihuo() const { return m_type == kDotChihuo; }
    bool isPuzzle() const { return m_type == kDotPuzzle; }
    bool isIngredient() const { return m_type == kDotKey || m_type == kDotCrown; }
    bool isNormalType() const { return m_type >= kDotGreen && m_type <= kDotRainbow; }
    bool isEffectDot() const { return m_type == kDotRainbow || m_extType != kDotExtNone; }
    bool isFrozen() const { return getFrozenLevel() > 0; }
    /// A cover of two or three layers hides its piece; a thin one lets it show through.
    bool isVisibleForPlayer() const { return getFrozenLevel() != 2 && getFrozenLevel() != 3; }
    bool isPuzzleActived() const { return m_puzzleColours.size() == kColourCount; }
    bool isFood() const { return isNormalType() && isFree(); }
    static bool isMatched(DotType a, DotType b) { return a == b; }
    bool isMatched(DotType type) const { return isMatched(m_type, type); }
    bool isMatched(const DotInfo& other) const { return isMatched(m_type, other.m_type); }

    bool canMatch() const { return m_type <= kDotRandom && !isFrozen(); }
    bool canPlaceEffectDirectly() const { return isColour(m_type) && !isFrozen() && m_extType == kDotExtNone; }
    bool canDisByNeighbour() const {
        return m_type == kDotBlack || isBalloon() || isChihuo() || isPizza() || isFrozen();
    }
    bool canFall() const { return isFree() && !isBalloon() && !isPizza() && !isChihuo() && !isPuzzle(); }
    bool canSwap() const { return m_type != kDotNone && canFall(); }
    bool canRefresh() const { return m_type <= kDotRandom && m_extType == kDotExtNone && isFree(); }
    bool canDisByFullScreen() const { return !(isIngredient() && isFree()) && !isPuzzle(); }
    bool canDirectDis() const { return canDisByFullScreen() || isPuzzle(); }
    bool canBeItemUsed() const { return canDisByFullScreen(); }

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

private:
    bool isFree() const { return !m_chained && !isFrozen(); }

    DotType m_type;
    DotExtType m_extType = kDotExtNone;
    int m_index;
    bool m_stable = false;
    bool m_chained = false;
    bool m_justMove = false;
    bool m_justChange = false;
    bool m_justDismissed = false;
    bool m_justPuzzleActived = false;
    std::optional<FrozenInfo> m_frozen;
    std::vector<DotType> m_puzzleColours;
};
