/// One level as its file describes it: goals, moves, stars, the rules of new dots, and the layers of its board.
#pragma once

#include <optional>
#include <string>

#include "Model/GameData/Board/Cell.h"
#include "Model/GameData/Board/CellRecord.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"

/// A cell's piece as the level places it.
class DotCfg : public TypedCellRecord<DotCfg, DotType> {
public:
    DotExtType getExtType() const { return m_extType; }
    void setExtType(DotExtType type) { m_extType = type; }
    bool getChainned() const { return m_chained; }
    void setChainned(bool chained) { m_chained = chained; }
    /// The colours that a puzzle piece starts with.
    const std::vector<DotType>& getActivedDotsForPuzzle() const { return m_activedDotsForPuzzle; }
    std::vector<DotType>& getActivedDotsForPuzzle() { return m_activedDotsForPuzzle; }

    bool operator==(const DotCfg&) const = default;

private:
    DotExtType m_extType = kDotExtNone;
    bool m_chained = false;
    std::vector<DotType> m_activedDotsForPuzzle;
};

/// The ground of one cell.
class TerrainCfg : public TypedCellRecord<TerrainCfg, TerrainType> {
public:
    /// Whether a falling dot may move into such a cell.
    static constexpr bool canEnter(TerrainType type) { return type == kTerrainExit || type == kTerrainNormal; }
    bool canEnter() const { return canEnter(getType()); }
    /// New dots appear here, and none falls into it.
    bool isEnterTerrain() const { return getType() == kTerrainEnter; }
    /// Keys and crowns leave the board here.
    bool isExitTerrain() const { return getType() == kTerrainExit; }
};

/// The ice that a cell starts with.
class TerrainEffectCfg : public TypedCellRecord<TerrainEffectCfg, TerrainEffectType> {};

/// One end of a portal.
class PortalCfg : public TypedCellRecord<PortalCfg, PortalType> {
public:
    /// The cell at the other end.
    int getLinkedPortal() const { return m_linkedPortal; }
    void setLinkedPortal(int cell) { m_linkedPortal = cell; }

    bool operator==(const PortalCfg&) const = default;

private:
    int m_linkedPortal = 0;
};

/// The walls on a cell's right and bottom edges.
class BoardCfg : public TypedCellRecord<BoardCfg, BoardType> {};

/// The frozen cover that a cell's piece starts under.
class FrozenCfg : public CellRecord {
public:
    static FrozenCfg create(int level) {
        FrozenCfg cover;
        cover.m_level = level;
        return cover;
    }

    /// 0 for none, up to 3 for the strongest.
    int getLevel() const { return m_level; }
    /// The picture of a cover of that strength.
    static std::string getImagePath(int level);

    bool operator==(const FrozenCfg&) const = default;

private:
    int m_level = 0;
};

struct StarCfg {
    int score = 0;
    int coins = 0;
    int lives = 0;

    bool operator==(const StarCfg&) const = default;
};

/// How often a special piece enters in place of a dot.
struct SpawnCfg {
    /// The most on the board at once.
    int limitCount = 0;
    /// In percent.
    int createdProbability = 0;

    bool operator==(const SpawnCfg&) const = default;
};

struct TargetCfg {
    TargetType type = kTargetScore;
    int need = 0;

    bool operator==(const TargetCfg&) const = default;
};

/// A plain record. Whatever its file lacks or garbles reads as zero, and so does a cell off the board.
class LevelCfg {
public:
    static LevelCfg create(const engine::Dictionary& level, const engine::Dictionary* positionTable);
    /// The numbers of a brace list such as "{3,4,5}".
    static std::vector<int> getNumberArrayFromString(std::string_view text);

    TerrainCfg getTerrain(int cell) const { return isCell(cell) ? m_terrains[cell] : TerrainCfg{}; }
    PortalCfg getPortal(int cell) const { return isCell(cell) ? m_portals[cell] : PortalCfg{}; }
    BoardType getBoard(int cell) const { return isCell(cell) ? m_boards[cell].getType() : kBoardNone; }
    FrozenCfg getFrozenCfg(int cell) const { return isCell(cell) ? m_frozen[cell] : FrozenCfg{}; }
    std::optional<int> getTargetNeed(TargetType type) const;
    int getOneStarScore() const { return m_stars[0].score; }
    int getOneStarCoins() const { return m_stars[0].coins; }
    int getOneStarLives() const { return m_stars[0].lives; }
    int getTwoStarScore() const { return m_stars[1].score; }
    int getTwoStarCoins() const { return m_stars[1].coins; }
    int getTwoStarLives() const { return m_stars[1].lives; }
    int getThreeStarScore() const { return m_stars[2].score; }
    int getThreeStarCoins() const { return m_stars[2].coins; }
    int getThreeStarLives() const { return m_stars[2].lives; }
    /// The most stars whose score this reaches.
    int getStarsFor(int score) const;
    /// In points; none when the table of positions has no entry for the level.
    engine::Point getMapPosition() const;
    /// The page of the map, a window high, that the level's button is on.
    int getMapIndex() const;

    bool operator==(const LevelCfg&) const = default;

    int getLevel() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    LevelType getLevelType() const { return m_levelType; }
    void setLevelType(LevelType type) { m_levelType = type; }
    /// The moves.
    int getLimit() const { return m_limit; }
    void setLimit(int moves) { m_limit = moves; }
    /// The colours of new dots; `kDotRandom` stands for one that is chosen when the board is built.
    const std::vector<DotType>& getDotsList() const { return m_dotsList; }
    void setDotsList(std::vector<DotType> colours) { m_dotsList = std::move(colours); }
    /// Keys and crowns.
    void setItemSpawn(SpawnCfg spawn) { m_item = spawn; }
    int getItemLimitCount() const { return m_item.limitCount; }
    int getItemCreatedProbability() const { return m_item.createdProbability; }
    void setBlackSpawn(SpawnCfg spawn) { m_black = spawn; }
    int getBlackLimitCount() const { return m_black.limitCount; }
    int getBlackCreatedProbability() const { return m_black.createdProbability; }
    /// The first step of the tutorial.
    int getGuideID() const { return m_guideID; }
    void setGuideID(int id) { m_guideID = id; }
    void setMapPosition(engine::Point position) { m_mapPosition = position; }

    // Kept for the editor; no rule reads them.
    int getLimitType() const { return m_limitType; }
    int getChihuoLimitCount() const { return m_chihuo.limitCount; }
    int getChihuoCreatedProbability() const { return m_chihuo.createdProbability; }
    int getTimeEffectLimitCount() const { return m_timeEffect.limitCount; }
    int getTimeEffectCreatedProbability() const { return m_timeEffect.createdProbability; }
    int getExhaustedMovesOrTime() const { return m_exhaustedMovesOrTime; }

    /// In the order of the level file.
    const std::vector<TargetCfg>& getTargets() const { return m_targets; }
    void setTargets(std::vector<TargetCfg> targets) { m_targets = std::move(targets); }
    /// From one star to three.
    const std::array<StarCfg, 3>& getStars() const { return m_stars; }
    void setStars(const std::array<StarCfg, 3>& stars) { m_stars = stars; }

    // The layers of the board, cell by cell.
    const PerCell<TerrainCfg>& getTerrains() const { return m_terrains; }
    PerCell<TerrainCfg>& getTerrains() { return m_terrains; }
    const PerCell<DotCfg>& getDots() const { return m_dots; }
    PerCell<DotCfg>& getDots() { return m_dots; }
    const PerCell<TerrainEffectCfg>& getTerrainEffect() const { return m_terrainEffect; }
    PerCell<TerrainEffectCfg>& getTerrainEffect() { return m_terrainEffect; }
    /// Whether the file has an ice layer at all.
    bool hasTerrainEffect() const { return m_hasTerrainEffect; }
    const PerCell<PortalCfg>& getPortalsDic() const { return m_portals; }
    PerCell<PortalCfg>& getPortalsDic() { return m_portals; }
    const PerCell<BoardCfg>& getBoardsDic() const { return m_boards; }
    PerCell<BoardCfg>& getBoardsDic() { return m_boards; }
    const PerCell<FrozenCfg>& getFrozenDic() const { return m_frozen; }
    PerCell<FrozenCfg>& getFrozenDic() { return m_frozen; }

private:
    /// A whole number of the level file; 0 when the key is missing or holds no number.
    static int tryToGetIntValue(const engine::Dictionary& level, std::string_view key);
    /// The colours of a brace list.
    static std::vector<DotType> getDotsListFromString(std::string_view text);
    // Each reads the layer under the key, row by row; a layer that is missing leaves every cell at 0.
    void tryToGetTerrainDic(const engine::Dictionary& level, std::string_view key);
    /// With the specials, chains and puzzle colours of the three layers that lie over it.
    void tryToGetDotsDic(const engine::Dictionary& level, std::string_view key);
    void tryToGetTerrainEffectsDic(const engine::Dictionary& level, std::string_view key);
    void tryToGetPortalDic(const engine::Dictionary& level, std::string_view key);
    void tryToGetBoardDic(const engine::Dictionary& level, std::string_view key);
    void tryToGetFrozenDic(const engine::Dictionary& level, std::string_view key);

    /// Takes the button's centre from the level's entry in the table of positions.
    void tryToGetResPointValue(const engine::Dictionary* positionTable, int key);

    int m_level = 0;
    LevelType m_levelType = kLevelTypeScore;
    int m_limitType = 0;
    int m_limit = 0;
    std::vector<DotType> m_dotsList;
    std::vector<TargetCfg> m_targets;
    SpawnCfg m_item;
    SpawnCfg m_black;
    SpawnCfg m_chihuo;
    SpawnCfg m_timeEffect;
    int m_exhaustedMovesOrTime = 0;
    std::array<StarCfg, 3> m_stars{};
    int m_guideID = 0;
    engine::Point m_mapPosition;
    /// The level's entry in the table of positions has no point for the layouts: each reading warns.
    bool m_mapPositionMissing = false;
    PerCell<TerrainCfg> m_terrains = layerOf<TerrainCfg>(kTerrainNone);
    PerCell<DotCfg> m_dots = layerOf<DotCfg>(kDotNone);
    PerCell<TerrainEffectCfg> m_terrainEffect = layerOf<TerrainEffectCfg>(kTerrainEffectNone);
    bool m_hasTerrainEffect = true;
    PerCell<PortalCfg> m_portals = layerOf<PortalCfg>(kPortalNone);
    PerCell<BoardCfg> m_boards = layerOf<BoardCfg>(kBoardNone);
    PerCell<FrozenCfg> m_frozen = layerOf<FrozenCfg>(0);
};
