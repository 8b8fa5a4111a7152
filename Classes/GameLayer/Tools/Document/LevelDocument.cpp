/*
 * Writes the edited level as a property list and puts it to use in the running game. The
 * properties and the board's layers are gathered into nested dictionaries whose leaves are
 * strings, the result is written to the level's path, and the file is read back to build the
 * configuration that replaces the old one. The keys and the packing of values used here form the
 * file format, so whatever reads the levels must agree with them.
 */
#include "GameLayer/Tools/Document/LevelDocument.h"

#include "Model/GameData/Config/GameConfig.h"
#include "engine/core/Text.h"
#include "engine/services/PropertyList.h"

using namespace engine;

namespace {

// Numbers are stored as text, so 12 is written as the string "12".
void setNumber(Dictionary& dictionary, std::string_view key, int number) {
    dictionary.setString(key, std::to_string(number));
}

// The child is attached while still empty and returned by reference, so callers fill it in place
// afterwards.
Dictionary& addDictionary(Dictionary& parent, std::string_view key) {
    Dictionary* child = Dictionary::create();
    parent.set(key, child);
    return *child;
}

// Joins 3, 1 and 2 to "{3,1,2}"; no numbers at all give "{}". The comma depends on the text so
// far, so the first number gets none.
std::string braceList(const auto& numbers) {
    std::string list;
    for (const int number : numbers) list += (list.empty() ? "" : ",") + std::to_string(number);
    return "{" + list + "}";
}

void writeStars(Dictionary& file, const LevelProperties& properties) {
    struct Star {
        const char* key;
        int (LevelProperties::*score)() const;
        int (LevelProperties::*coins)() const;
        int (LevelProperties::*lives)() const;
    };
    // Pairs each star's key with the getters for its score and rewards, so the loop below writes
    // the same structure for each entry.
    static constexpr Star kStars[] = {
        {"Star_1", &LevelProperties::getOneStarScore, &LevelProperties::getOneStarCoins,
         &LevelProperties::getOneStarLives},
        {"Star_2", &LevelProperties::getTwoStarScore, &LevelProperties::getTwoStarCoins,
         &LevelProperties::getTwoStarLives},
        {"Star_3", &LevelProperties::getThreeStarScore, &LevelProperties::getThreeStarCoins,
         &LevelProperties::getThreeStarLives},
    };
    Dictionary& table = addDictionary(file, "Star");
    for (const Star& star : kStars) {
        Dictionary& entry = addDictionary(table, star.key);
        setNumber(entry, "TargetScore", (properties.*star.score)());
        Dictionary& reward = addDictionary(entry, "Reward");
        setNumber(reward, "Coin", (properties.*star.coins)());
        setNumber(reward, "Life", (properties.*star.lives)());
    }
}

void writeProperties(Dictionary& file, const LevelProperties& properties) {
    setNumber(file, "LevelType", properties.getLevelType());
    setNumber(file, "LimitType", properties.getLimitType());
    setNumber(file, "Limit", properties.getLimitNum());
    setNumber(file, "GuideID", properties.getGuideID());
    Dictionary& targets = addDictionary(file, "Target");
    // The target's type is the key and the amount needed its value, so the table has room for one
    // amount per type.
    for (const TargetCfg& target : properties.getTargets())
        setNumber(targets, std::to_string(target.type), target.need);
    file.setString("InitDotsType", braceList(properties.getColours()));
    setNumber(file, "ItemLimitCount", properties.getItemMAXCount());
    setNumber(file, "ItemCreatedProbability", properties.getItemCreatedProbability());
    setNumber(file, "BlackLimitCount", properties.getBlackMAXCount());
    setNumber(file, "BlackCreatedProbability", properties.getBlackCreatedProbability());
    // Not taken from the properties: both of these keys are written as 0.
    setNumber(file, "TimeEffectLimitCount", 0);
    setNumber(file, "TimeEffectCreatedProbability", 0);
    setNumber(file, "ExhaustedMovesOrTime", properties.getExhausted());
    writeStars(file, properties);
}

// Writes one string per row, with the columns in order. Rows count from 0 but keys from 1, so row
// 0 becomes "Line1". Whatever valueOf returns is stored as an int, which lets enums and flags
// share this path.
void writeLayer(Dictionary& file, std::string_view key, const auto& valueOf) {
    Dictionary& layer = addDictionary(file, key);
    for (int row = 0; row < kRowCount; ++row) {
        std::array<int, kColumnCount> values{};
        for (int column = 0; column < kColumnCount; ++column) values[column] = valueOf(cellAt(column, row));
        layer.setString(format("Line%d", row + 1), braceList(values));
    }
}

// Strings the colours together as decimal digits in the order of the list: 2 and 5 become 25. This
// only stays readable while each colour is a single digit, as 1 and 2 would look the same as 12.
int puzzleDigits(const DotCfg& dot) {
    std::string digits;
    for (const int colour : dot.getActivedDotsForPuzzle()) digits += std::to_string(colour);
    return parseInt(digits);
}

// Packs both facts into one number, the type in the last digit: a link to cell 37 with a type of
// value 2 gives 372. The type must stay below 10, or it would run into the cell.
int portalValue(const PortalCfg& portal) {
    return portal.getLinkedPortal() * 10 + portal.getType();
}

void writeBoard(Dictionary& file, const EditedBoard& board) {
    writeLayer(file, "Terrain", [&](int cell) { return board.getTerrain(cell).getType(); });
    writeLayer(file, "TerrainEffect", [&](int cell) { return board.getIce(cell); });
    writeLayer(file, "Frozen", [&](int cell) { return board.getFrozen(cell); });
    writeLayer(file, "Chain", [&](int cell) { return board.getDot(cell).getChainned(); });
    writeLayer(file, "Dots", [&](int cell) { return board.getDot(cell).getType(); });
    writeLayer(file, "DotsEffect", [&](int cell) { return board.getDot(cell).getExtType(); });
    writeLayer(file, "Puzzle", [&](int cell) { return puzzleDigits(board.getDot(cell)); });
    writeLayer(file, "Portal", [&](int cell) { return portalValue(board.getPortal(cell)); });
    writeLayer(file, "Board", [&](int cell) { return board.getWalls(cell); });
}

}  // namespace

Dictionary* LevelDocument::toDictionary(int level) const {
    Dictionary* file = Dictionary::create();
    setNumber(*file, "LevelID", level);
    writeProperties(*file, properties);
    writeBoard(*file, board);
    return file;
}

bool LevelDocument::save(int level) {
    // Done before writing, so the file and the new configuration both have the goal; ConfigLayer
    // refreshes its form for the same reason.
    properties.fillEmptyGoal();
    const std::string path = GameConfig::editedLevelPath(level);
    // Reading the file back makes the configuration come from what is really on disk. If writing
    // or reading fails, the result is null and the configuration in use stays as it was.
    const Dictionary* saved = plist::write(*toDictionary(level), path) ? plist::readDictionary(path) : nullptr;
    if (!saved) return false;
    auto& config = GameConfig::sharedInstance();
    config.setLevelCfg(level, LevelCfg::create(*saved, config.getPositionTable()));
    return true;
}
