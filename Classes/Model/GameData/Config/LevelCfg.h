/// One level as its file describes it: goals, moves, stars, the rules of new dots, and the layers of its board.
#pragma once

#include <optional>
#include <string>

#include "Model/GameData/Board/Cell.h"
#include "engine/core/Dictionary.h"
#include "engine/core/Geometry.h"

struct DotCfg {
    DotType type = kDotNone;
    DotExtType extType = kDotExtNone;
    bool chained = false;
    /// The colours that a puzzle piece starts with.
    std::vector<DotType> activedDotsForPuzzle;

    bool operator==(const DotCfg&) const = default;
};

struct PortalCfg {
    PortalType type = kPortalNone;
    int linkedPortal = 0;

    bool operator==(const PortalCfg&) const = default;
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
struct LevelCfg {
    static LevelCfg create(const engine::Dictionary& level, const engine::Dictionary* positionTable);
    /// The numbers of a brace list such as "{3,4,5}".
    static std::vector<int> getNumberArrayFromString(std::string_view text);

    TerrainType getTerrain(int cell) const { return isCell(cell) ? terrains[cell] : kTerrainNone; }
    PortalCfg getPortal(int cell) const { return isCell(cell) ? portals[cell] : PortalCfg{}; }
    BoardType getBoard(int cell) const { return isCell(cell) ? boards[cell] : kBoardNone; }
    std::optional<int> getTargetNeed(TargetType type) const;
    int getOneStarScore() const { return stars[0].score; }
    int getTwoStarScore() const { return stars[1].score; }
    int getThreeStarScore() const { return stars[2].score; }
    /// The most stars whose score this reaches.
    int getStarsFor(int score) const;
    /// In points; none when the table of positions has no entry for the level.
    engine::Point getMapPosition() const;
    /// The page of the map, a window high, that the level's button is on.
    int getMapIndex() const;

    bool operator==(const LevelCfg&) const = default;

    int level = 0;
    LevelType levelType = kLevelTypeScore;
    /// The moves.
    int limit = 0;
    /// The colours of new dots; `kDotRandom` stands for one that is chosen when the board is built.
    std::vector<DotType> dotsList;
    std::vector<TargetCfg> targets;
    std::array<StarCfg, 3> stars{};
    /// Keys and crowns.
    SpawnCfg item;
    SpawnCfg black;
    /// The first step of the tutorial.
    int guideID = 0;
    engine::Point mapPosition;
    /// The level's entry in the table of positions has no point for the layouts: each reading warns.
    bool mapPositionMissing = false;

    // Kept for the editor; no rule reads them.
    int limitType = 0;
    SpawnCfg chihuo;
    SpawnCfg timeEffect;
    int exhaustedMovesOrTime = 0;

    PerCell<TerrainType> terrains{};
    PerCell<DotCfg> dots{};
    PerCell<TerrainEffectType> terrainEffect{};
    bool hasTerrainEffect = true;
    PerCell<PortalCfg> portals{};
    PerCell<BoardType> boards{};
    PerCell<int> frozen{};
};

/// The picture of a frozen cover.
std::string frozenImagePath(int level);
