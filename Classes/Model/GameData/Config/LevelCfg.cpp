/*
 * Parses a level's dictionary into a `LevelCfg` and answers questions about its goals, stars and
 * place on the map. `create` reads the single numbers first, then the button's position, the board
 * layers and the goals. The layers share one path: `readLayer` walks the rows,
 * `getNumberArrayFromString` splits each into numbers, and a callback stores them by cell. Missing
 * keys and short rows leave the defaults in place.
 */
#include "Model/GameData/Config/LevelCfg.h"

#include "ZTKit/Screen/ZTResValue.h"
#include "engine/core/Saturate.h"
#include "engine/core/Values.h"
#include "engine/scene/View.h"
#include "engine_extension/Utilities/KeyPath.h"

using namespace engine;
using namespace zentar;

namespace {

/// Calls `take(cell, value)` for each value of the layer's rows.
void readLayer(const Dictionary& level, std::string_view key, const auto& take) {
    // The file counts its rows from 1, so "Line1" is row 0. Values past the last column are
    // dropped, and a short row leaves its remaining cells untouched.
    const auto* layer = level.get<Dictionary>(key);
    for (int row = 0; layer && row < kRowCount; ++row) {
        int column = 0;
        for (const int value : LevelCfg::getNumberArrayFromString(layer->getString("Line" + std::to_string(row + 1))))
            if (column < kColumnCount) take(cellAt(column++, row), value);
    }
}

/// Makes each value of the layer's rows the record of its cell.
template <class Record, class Value>
void readLayerInto(PerCell<Record>& cells, const Dictionary& level, std::string_view key) {
    // The whole record is replaced, so anything set on the cell earlier is lost.
    readLayer(level, key,
              [&cells](int cell, int value) { cells[cell] = recordAt<Record>(cell, static_cast<Value>(value)); });
}

void readDots(PerCell<DotCfg>& dots, const Dictionary& level, std::string_view key) {
    // The pieces must come first: this call overwrites complete records and would wipe out the
    // specials, chains and puzzle colours set below.
    readLayerInto<DotCfg, DotType>(dots, level, key);
    readLayer(level, "DotsEffect", [&](int cell, int value) { dots[cell].setExtType(static_cast<DotExtType>(value)); });
    readLayer(level, "Chain", [&](int cell, int value) { dots[cell].setChainned(value != 0); });
    readLayer(level, "Puzzle", [&](int cell, int digits) {
        // The decimal digits are colours, taken from the right until a 0: 253 gives 3, 5, 2, while
        // 205 gives just 5. Cells that hold no puzzle piece ignore the value.
        for (; dots[cell].getType() == kDotPuzzle && digits % 10 != 0; digits /= 10)
            dots[cell].getActivedDotsForPuzzle().push_back(static_cast<DotType>(digits % 10));
    });
}

/// One of "Star_1", "Star_2" and "Star_3".
StarCfg readStar(const Dictionary& level, std::string_view key) {
    // For "Star_1" the paths begin with "Star.Star_1.", since the three entries sit inside one
    // "Star" dictionary.
    const std::string star = "Star." + std::string(key) + ".";
    return {intAtPath(level, star + "TargetScore"), intAtPath(level, star + "Reward.Coin"),
            intAtPath(level, star + "Reward.Life")};
}

/// The map's positions are given at 1536x2048, and scale with the width on the smaller screens.
constexpr float kMapScaleFor640 = 0.4166667f;
// The factors are ratios of widths: 640 / 1536 is about 0.4166667, and 768 / 1536 is 0.5.
constexpr float kMapScaleFor768 = 0.5f;

/// A goal's key is a TargetType in decimal. Any other key is no goal, so it cannot keep the level from being won.
std::optional<TargetType> targetOfKey(const std::string& key) {
    // Comparing the number's text with the key rejects spellings such as "07", which parses to 7
    // but prints as "7". Two different keys therefore can't name the same goal.
    const int type = parseInt(key);
    return isTargetType(type) && std::to_string(type) == key ? std::optional(type) : std::nullopt;
}

}  // namespace

void LevelCfg::tryToGetResPointValue(const Dictionary* positionTable, int key) {
    const auto* entry = positionTable ? positionTable->get<Dictionary>(key) : nullptr;
    // No entry at all leaves the default position and the flag unset; an entry without the point
    // sets the flag, which `getMapPosition` tests.
    if (!entry) return;
    const auto* text = entry->get<String>("1536x2048");
    m_mapPositionMissing = !text;
    if (!text) return;
    const Point full = pointFromString(text->value());
    // The last size goes from a width of 768 to 720: an x of 1024 becomes 512 and then 480. One
    // resolved point is stored, not the set of them.
    m_mapPosition = resPoint(full, full * kMapScaleFor640, full * kMapScaleFor640, full * kMapScaleFor768,
                             full * kMapScaleFor768 * 720 / 768, kZTResolution720x1280);
}

LevelCfg LevelCfg::create(const Dictionary& level, const Dictionary* positionTable) {
    LevelCfg cfg;
    cfg.m_level = tryToGetIntValue(level, "LevelID");
    cfg.m_levelType = static_cast<LevelType>(tryToGetIntValue(level, "LevelType"));
    cfg.m_limitType = tryToGetIntValue(level, "LimitType");
    cfg.m_limit = tryToGetIntValue(level, "Limit");
    cfg.m_dotsList = getDotsListFromString(level.getString("InitDotsType"));
    cfg.m_item = {tryToGetIntValue(level, "ItemLimitCount"), tryToGetIntValue(level, "ItemCreatedProbability")};
    cfg.m_black = {tryToGetIntValue(level, "BlackLimitCount"), tryToGetIntValue(level, "BlackCreatedProbability")};
    cfg.m_chihuo = {tryToGetIntValue(level, "ChihuoLimitCount"), tryToGetIntValue(level, "ChihuoCreatedProbability")};
    cfg.m_timeEffect = {tryToGetIntValue(level, "TimeEffectLimitCount"),
                        tryToGetIntValue(level, "TimeEffectCreatedProbability")};
    cfg.m_exhaustedMovesOrTime = tryToGetIntValue(level, "ExhaustedMovesOrTime");
    cfg.m_stars = {readStar(level, "Star_1"), readStar(level, "Star_2"), readStar(level, "Star_3")};
    cfg.m_guideID = tryToGetIntValue(level, "GuideID");
    // The level number is the key into the table of positions, so `m_level` has to be read before
    // this.
    cfg.tryToGetResPointValue(positionTable, cfg.m_level);

    cfg.tryToGetTerrainDic(level, "Terrain");
    cfg.tryToGetDotsDic(level, "Dots");
    cfg.tryToGetTerrainEffectsDic(level, "TerrainEffect");
    cfg.tryToGetPortalDic(level, "Portal");
    cfg.tryToGetBoardDic(level, "Board");
    cfg.tryToGetFrozenDic(level, "Frozen");

    if (const auto* targets = level.get<Dictionary>("Target"))
        for (const auto& entry : *targets)
            if (const auto type = targetOfKey(entry.key)) cfg.m_targets.push_back({*type, targets->getInt(entry.key)});
    return cfg;
}

int LevelCfg::tryToGetIntValue(const Dictionary& level, std::string_view key) {
    return level.getInt(key);
}

std::vector<DotType> LevelCfg::getDotsListFromString(std::string_view text) {
    std::vector<DotType> colours;
    for (const int colour : getNumberArrayFromString(text)) colours.push_back(static_cast<DotType>(colour));
    return colours;
}

void LevelCfg::tryToGetTerrainDic(const Dictionary& level, std::string_view key) {
    readLayerInto<TerrainCfg, TerrainType>(m_terrains, level, key);
}

void LevelCfg::tryToGetDotsDic(const Dictionary& level, std::string_view key) {
    readDots(m_dots, level, key);
}

void LevelCfg::tryToGetTerrainEffectsDic(const Dictionary& level, std::string_view key) {
    readLayerInto<TerrainEffectCfg, TerrainEffectType>(m_terrainEffect, level, key);
    // The member starts as true, so a file without the layer must clear it here. A layer full of
    // zeros still counts as present.
    m_hasTerrainEffect = level.get<Dictionary>(key) != nullptr;
}

void LevelCfg::tryToGetPortalDic(const Dictionary& level, std::string_view key) {
    readLayer(level, key, [this](int cell, int value) {
        // The last digit is the portal's type and the rest is the linked cell: 231 means type 1,
        // linked to cell 23. A link off the board leaves the cell's default record.
        if (!isCell(value / 10)) return;
        // This replaces the record, so the link has to be set afterwards.
        PortalCfg& portal = m_portals[cell] = recordAt<PortalCfg>(cell, static_cast<PortalType>(value % 10));
        portal.setLinkedPortal(value / 10);
    });
}

void LevelCfg::tryToGetBoardDic(const Dictionary& level, std::string_view key) {
    readLayerInto<BoardCfg, BoardType>(m_boards, level, key);
}

void LevelCfg::tryToGetFrozenDic(const Dictionary& level, std::string_view key) {
    readLayerInto<FrozenCfg, int>(m_frozen, level, key);
}

std::vector<int> LevelCfg::getNumberArrayFromString(std::string_view text) {
    const std::size_t open = text.find('{');
    const std::size_t close = text.find('}');
    // A missing '{' is also caught here, because `npos` is larger than any position of '}'.
    if (close == std::string_view::npos || close < open) return {};
    text = text.substr(open + 1, close - open - 1);

    std::vector<int> numbers;
    while (!text.empty()) {
        numbers.push_back(parseInt(text));
        const std::size_t comma = text.find(',');
        // An empty entry still adds one number and then ends the list, so "{3,,5}" gives two
        // numbers. A trailing comma adds none, as the text is then used up.
        if (comma == 0 || comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return numbers;
}

std::optional<int> LevelCfg::getTargetNeed(TargetType type) const {
    for (const TargetCfg& target : m_targets)
        if (target.type == type) return target.need;
    // No value means that the level lacks this goal, which differs from a goal whose need is 0.
    return std::nullopt;
}

int LevelCfg::getStarsFor(int score) const {
    // The search runs down from three stars and stops at the first score reached. With thresholds
    // of 100, 200 and 300, a score of 250 fails the third, meets the second and earns 2. Lower
    // thresholds are not checked after that.
    int earned = static_cast<int>(m_stars.size());
    while (earned > 0 && score < m_stars[earned - 1].score) --earned;
    return earned;
}

Point LevelCfg::getMapPosition() const {
    // When the flag is set, the point comes from an empty `ZTResPoint` and the stored one is
    // passed over.
    return m_mapPositionMissing ? ZTResPoint().getPoint() : m_mapPosition;
}

int LevelCfg::getMapIndex() const {
    // `std::trunc` drops the fraction of y but stays in floating point, so the division is not a
    // whole-number one; `saturate` then brings the result into the range of an int.
    return saturate<int>(std::trunc(getMapPosition().y) / winSize().height);
}

std::string FrozenCfg::getImagePath(int level) {
    // The level goes into the name unchecked, so 2 gives "GameRes/frozen_2.png".
    return format("GameRes/frozen_%d.png", level);
}
