/*
 * Fills the game's tables in the constructor, from one of two sources. Usually decryptGameCfg
 * reads a packed archive; in export mode encryptGameCfg gathers the separate plists into a
 * dictionary of the same shape and also writes it out as an archive. Both pass through readTables,
 * so the two sources must use the same keys. The mode switch is read in the constructor, so
 * initialize has no effect on an object that already exists.
 */
#include "Model/GameData/Config/GameConfig.h"

#include "BuildSettings.h"
#include "ZTKit/Data/ZTKeyedArchiver.h"
#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"
#include "engine/services/PropertyList.h"

using namespace engine;
using namespace zentar;

namespace {

// Not itself included: the last level tried is 2999.
constexpr int kLevelNumberLimit = 3000;

struct Switches {
    bool exportMode = false;
    bool editorMode = false;
};

struct Source {
    const char* key;
    const char* file;
};

// The keys must be those that readTables asks for. Levels and daily bonuses are not listed because
// encryptGameCfg collects them apart.
constexpr std::array<Source, 10> kSources{{
    {"Pos", "GameCfg/Level/Pos.plist"},
    {"Boosters", "GameCfg/Booster.plist"},
    {"IAPProductCfg_iPad", "GameCfg/IAPProductCfg_iPad.plist"},
    {"IAPProductCfg_iPhone", "GameCfg/IAPProductCfg_iPhone.plist"},
    {"IAPProductCfg_android", "GameCfg/IAPProductCfg_Android.plist"},
    {"IAPProductCfg_wp", "GameCfg/IAPProductCfg_WP.plist"},
    {"Guide", "GameCfg/Guide.plist"},
    {"ChallengeCfg", "GameCfg/Challenge.plist"},
    {"ActivityTask", "GameCfg/ActivityTask.plist"},
    {"ActivityBox", "GameCfg/ActivityBox.plist"},
}};

/// Calls `take(id, row)` for each entry of a table, with null for a row that is no dictionary.
void forEachEntry(const Dictionary* table, const auto& take) {
    if (!table) return;
    for (const auto& entry : *table) take(parseInt(entry.key), table->get<Dictionary>(entry.key));
}

template <class Row>
GameConfig::Table<Row> readRows(const Dictionary* source) {
    GameConfig::Table<Row> table;
    forEachEntry(source, [&table](int, const Dictionary* entry) {
        if (!entry) return;
        Row row = Row::create(*entry);
        // Filed under the id that the row itself gives, not the entry's key, so of two rows with
        // one id the later read wins.
        table[row.getID()] = std::move(row);
    });
    return table;
}

Booster readBooster(int id, const Dictionary* row) {
    Booster booster(id);
    // A row that is no dictionary still makes a booster, with the defaults of level 1 and 100
    // coins.
    if (!row) return booster;
    booster.setUnlockLevel(row->getInt("UnlockLevel", booster.getUnlockLevel()));
    booster.setPrice(row->getInt("Price", booster.getPrice()));
    booster.setGuideText_cn(row->getString("Guide_cn"));
    booster.setGuideText_en(row->getString("Guide_en"));
    return booster;
}

/// The first number without a file ends the list.
Dictionary* readLevelSources() {
    auto* levels = Dictionary::create();
    for (int level = 1; level < kLevelNumberLimit; ++level) {
        const std::string edited = GameConfig::editedLevelPath(level);
        // An edited file in the writable folder replaces the one in GameCfg, but only in editor
        // mode.
        const bool wasEdited = CONFIG_VERSION() && shared<FileSystem>().exists(edited);
        const std::string file = wasEdited ? edited : format("GameCfg/Level/Level_%d.plist", level);
        if (!shared<FileSystem>().exists(file)) break;
        levels->set(std::to_string(level), plist::readDictionary(file));
    }
    return levels;
}

}  // namespace

// Despite its name this is the editor switch, given by reference so that callers can set it.
bool& CONFIG_VERSION() {
    return shared<Switches>().editorMode;
}

void GameConfig::initialize(bool exportMode) {
    shared<Switches>().exportMode = exportMode;
}

GameConfig::GameConfig() {
    m_loaded = shared<Switches>().exportMode ? encryptGameCfg() : decryptGameCfg();
}

std::shared_ptr<const LevelCfg> GameConfig::shareLevelCfg(int level) const {
    const auto* cfg = find(m_levels, level);
    return cfg ? *cfg : nullptr;
}

std::string GameConfig::editedLevelPath(int level) {
    // No separator is added, so the writable path must end with one.
    return format("%sLevel_%d.plist", shared<FileSystem>().getWritablePath().c_str(), level);
}

const DailyBonusCfg* GameConfig::getDailyBonusCfg(int step) const {
    return step >= 0 && step < std::ssize(m_dailyBonus) ? &m_dailyBonus[step] : nullptr;
}

bool GameConfig::decryptGameCfg() {
    const Dictionary* archive = ZTKeyedArchiver::unarchiveFromFile(kConfigKey, "EncryConfig/GameCfg.bin");
    if (archive) readTables(*archive);
    return archive != nullptr;
}

bool GameConfig::encryptGameCfg() {
    Dictionary archive;
    archive.set("LevelCfgs", readLevelSources());
    for (const Source& source : kSources) archive.set(source.key, plist::readDictionary(source.file));
    archive.set("DailyBonusCfg", plist::readArray("GameCfg/DailyBonus.plist"));
    // Has to come before the guide text below, which is read from m_guides.
    readTables(archive);

    std::string guideText;
    for (const auto& [id, step] : m_guides) guideText += step.getContent_cn();
    log("guideText=====%s", guideText.c_str());

    // This is not the path that decryptGameCfg reads.
    const std::string path = shared<FileSystem>().getWritablePath() + "GameCfg.bin";
    log("%s", path.c_str());
    return ZTKeyedArchiver::archiveDictionarytoFile(&archive, kConfigKey, path);
}

void GameConfig::readTables(const Dictionary& archive) {
    const auto table = [&archive](const char* key) { return archive.get<Dictionary>(key); };
    // Needed first, because each level is created with the positions.
    m_positions = table("Pos");
    m_levels.clear();
    forEachEntry(table("LevelCfgs"), [this](int level, const Dictionary* row) {
        if (row) setLevelCfg(level, LevelCfg::create(*row, m_positions));
    });
    m_products = {table("IAPProductCfg_iPad"), table("IAPProductCfg_iPhone"), table("IAPProductCfg_android"),
                  table("IAPProductCfg_wp")};
    m_boosters.clear();
    forEachEntry(table("Boosters"), [this](int id, const Dictionary* row) { m_boosters[id] = readBooster(id, row); });
    m_challenges = readRows<ChallengeCfg>(table("ChallengeCfg"));
    m_tasks = readRows<ActivityTaskCfg>(table("ActivityTask"));
    m_boxes = readRows<ActivityBoxCfg>(table("ActivityBox"));
    m_guides = readRows<GuideCfg>(table("Guide"));
    // The rows are appended, so a second reading without this would double them; their order is
    // the step that getDailyBonusCfg takes, from 0.
    m_dailyBonus.clear();
    if (const auto* days = archive.get<Array>("DailyBonusCfg"))
        for (const Dictionary* day : days->all<Dictionary>()) m_dailyBonus.push_back(DailyBonusCfg::create(*day));
}
