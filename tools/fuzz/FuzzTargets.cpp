#include "tools/fuzz/FuzzTargets.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "BuildSettings.h"
#include "Model/GameData/Board/GameData.h"
#include "Model/GameData/Config/GameConfig.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Data/ZTEncryptRC4.h"
#include "ZTKit/Data/ZTJSON.h"
#include "ZTKit/Data/ZTKeyedArchiver.h"
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/graphics/TextureFile.h"
#include "engine/scene/Director.h"
#include "engine/services/FileSystem.h"
#include "engine/services/PropertyList.h"
#include "engine/time/Clock.h"
#include "tools/fuzz/CountChanges.h"

using namespace engine;
using namespace zentar;

namespace {

using Seeds = std::vector<std::string>;

constexpr double kNow = 1781524800;
constexpr TextureKey kTextureKey{1, 2, 3, 4};
/// The one string of an archive's property list.
constexpr const char* kArchiveTextKey = "kZTKeyedArchiverKey";

void require(bool holds, const char* promise) {
    if (holds) return;
    std::cerr << "broken promise: " << promise << '\n';
    std::abort();
}

void ignoreLine(LogLevel, std::string_view) {}

std::string source(const std::string& name) {
    return shared<FileSystem>().readFile(name).value();
}

std::string savePath() {
    return shared<FileSystem>().getWritablePath() + "userdata.bin";
}

// JSON

Seeds jsonSeeds() {
    return {R"({"a": [1, -2.5e3, true, false, null], "b": {"c": "\u00e9\ud83d\ude00\n\"x"}, "d": 9007199254740993})",
            "[[], {}, \"圆点\", 0.1]"};
}

bool readJson(const std::string& bytes) {
    const Object* object = ZTJSON().objectWithString(bytes.c_str());
    if (const auto text = object ? ZTJSON().stringWithObject(object) : std::nullopt)
        require(ZTJSON().objectWithString(text->c_str()), "JSON that was written can be read");
    return object != nullptr;
}

// The save file. Mutations do not get through its cipher, so there is a target on each side of that.

/// What the player's records and their rewards look up.
Dictionary* readPlayerTables() {
    auto* tables = Dictionary::create();
    tables->set("ChallengeCfg", plist::readDictionary("GameCfg/Challenge.plist"));
    tables->set("ActivityTask", plist::readDictionary("GameCfg/ActivityTask.plist"));
    tables->set("ActivityBox", plist::readDictionary("GameCfg/ActivityBox.plist"));
    tables->set("DailyBonusCfg", plist::readArray("GameCfg/DailyBonus.plist"));
    tables->set("IAPProductCfg_android", plist::readDictionary("GameCfg/IAPProductCfg_Android.plist"));
    return tables;
}

void loadPlayerTables() {
    // These outlast the engine of each input, as reading them takes longer than all the rest.
    static const RefPtr<Dictionary> tables = readPlayerTables();
    GameConfig::sharedInstance().readTables(*tables);
}

Seeds archiveSeeds() {
    loadPlayerTables();
    GameUser& user = gameUser();
    user.setCurrentLevel(7);
    user.getLevelInfos()[user.getCurrentLevel()] = LevelInfo(user.getCurrentLevel());
    user.getGuideMarkerDic()[1] = 1;
    user.spendLife();
    bringUpToDate(user);
    return {source(savePath())};
}

bool readArchive(const std::string& bytes) {
    FileSystem::writeFile(savePath(), bytes);
    DataSource::sharedDataSource();
    // A player who came from a save is not a new one.
    return !appInfo().getIsUmengGuideNewUser();
}

/// The deciphered text of a player who has played a little.
std::string playedSave() {
    archiveSeeds();
    return ZTEncryptRC4::decrypt(plist::readDictionary(savePath())->getString(kArchiveTextKey), kSaveKey).value();
}

void writeSave(const std::string& text) {
    Dictionary envelope;
    envelope.setString(kArchiveTextKey, ZTEncryptRC4::encrypt(text, kSaveKey).value());
    FileSystem::writeFile(savePath(), plist::serialise(envelope));
}

/// The records of a save's text, or null.
const Dictionary* decodeSave(const std::string& text) {
    return ZTCoder::getDecodeDictionary(ZTJSON::dictionaryWithString(text));
}

/// Whether the coded records can be written as the save file's text.
bool canBeSaved(const Dictionary* records) {
    return ZTJSON().stringWithObject(ZTCoder::getEncodeDictionary(records)).has_value();
}

Seeds saveSeeds() {
    return {playedSave(),
            // Beyond a float's range.
            R"({"appInfo":{"CodingClass":"ZTCoder","CodingValue":{"InterstitialAd":1e39}}})"};
}

/// Its records are not the game's own, so that nothing stops to write them to the disk.
bool readSave(const std::string& bytes) {
    const Dictionary* saved = decodeSave(bytes);
    if (!saved) return false;
    loadPlayerTables();

    AppInfo info;
    AppSetting setting;
    GameUser user;
    IAPInfo purchases;
    const std::pair<const char*, ZTCoding*> records[] = {
        {"appInfo", &info}, {"appSetting", &setting}, {"gameUser", &user}, {"iapInfo", &purchases}};
    for (const auto& [key, record] : records)
        if (const auto* coder = saved->get<ZTCoder>(key)) record->initWithCoder(*coder);
    bringUpToDate(user);

    ZTCoder coder;
    for (const auto& [key, record] : records) coder.encodeObjectForKey(record, key);
    require(canBeSaved(coder.getEncodeDic()), "a player who was loaded can be saved");
    return true;
}

// The counts of the save under the game's own changes. The first line is a script of changes, the rest a save's text.

Seeds countsSeeds() {
    const std::string script = everyCountChange() + '\n';
    return {script + playedSave(),
            // Lives at the int's floor, with the first start, which spends one, still to come.
            script + R"({"gameUser":{"CodingClass":"ZTCoder","CodingValue":{"TotalLives":-2147483648}}})",
            // Coins at the int's ceiling, with the welcome gift still to come and the daily bonus not yet due, and the
            // rate prompt put off as far as an int goes.
            script + R"({"gameUser":{"CodingClass":"ZTCoder","CodingValue":{"TotalCoins":2147483647,)"
                     R"("FirstStartGameMarker":0,"CurrentLevel":2,"LastDailyRewardTime":1e11}},)"
                     R"("appInfo":{"CodingClass":"ZTCoder","CodingValue":{"showRatePlayTimes":2147483647}}})"};
}

/// The game's own records, as the changes reach them there.
bool readCounts(const std::string& bytes) {
    const std::size_t scriptEnd = bytes.find('\n');
    if (scriptEnd == std::string::npos) return false;
    const std::string save = bytes.substr(scriptEnd + 1);
    if (!decodeSave(save)) return false;
    loadPlayerTables();
    writeSave(save);
    DataSource& source = DataSource::sharedDataSource();
    bringUpToDate(source.getGameUser());
    runCountChanges(source.getGameUser(), std::string_view(bytes).substr(0, scriptEnd));
    require(canBeSaved(source.encode()), "a player who was changed can be saved");
    return true;
}

// Property lists

Seeds plistSeeds() {
    return {source("GameCfg/Booster.plist"),
            "<plist><array><integer>1</integer><real>2.5</real><true/><false/><string>&lt;a&amp;</string>"
            "<dict><key>k</key><array/></dict></array></plist>"};
}

bool readPlist(const std::string& bytes) {
    const Object* root = plist::parse(bytes);
    if (root) require(plist::parse(plist::serialise(*root)), "a property list that was written can be read");
    return root != nullptr;
}

// Textures

Seeds textureSeeds() {
    Image image(5, 3, {40, 80, 120, 200});
    image.at(2, 1) = {};
    return {encodeTextureFile(image, 1, {}), encodeTextureFile(image, 1.6f, kTextureKey)};
}

bool readTexture(const std::string& bytes) {
    const auto header = readTextureHeader(bytes);
    const auto image = decodeTextureFile(bytes, kTextureKey);
    if (image)
        require(header && std::ssize(image->pixels) == header->width * header->height,
                "a texture is as large as it says");
    return image.has_value();
}

// Levels

/// Four rows of four cells, each of that value.
std::string squareLayer(int value) {
    constexpr int kSide = 4;
    std::string rows;
    for (int row = 1; row <= kSide; ++row)
        rows += format("<key>Line%d</key><string>{%d,%d,%d,%d}</string>", row, value, value, value, value);
    return "<dict>" + rows + "</dict>";
}

Seeds levelSeeds() {
    constexpr int kStride = 6;
    Seeds seeds;
    for (int level = kLastLevel; level > 0; level -= kStride)
        seeds.push_back(source("GameCfg/Level/Level_" + std::to_string(level) + ".plist"));
    // Goals that together need more than an int can count.
    const std::string goals =
        "<dict><key>1</key><string>2000000000</string><key>2</key><string>2000000000</string></dict>";
    seeds.push_back(
        "<plist><dict><key>LevelType</key><string>1</string><key>InitDotsType</key>"
        "<string>{1,2,3}</string><key>Target</key>" +
        goals + "<key>Terrain</key>" + squareLayer(kTerrainNormal) + "<key>Dots</key>" + squareLayer(kDotRandom) +
        "<key>TerrainEffect</key><dict/></dict></plist>");
    return seeds;
}

bool readLevel(const std::string& bytes) {
    const auto* file = dynamic_cast<const Dictionary*>(plist::parse(bytes));
    GameData board;
    if (!file || !board.initWithCfg(std::make_shared<LevelCfg>(LevelCfg::create(*file, nullptr)))) return false;
    board.randomDot(false);
    board.getContinueType();
    board.getACopy()->getCurrentEvaluateValue();
    return true;
}

// The featured games

Seeds featuredSeeds() {
    return {R"({"FeaturedGames": [
        {"AppID": "com.zentar.KitePost", "BundleID": "b", "Name": "Kite Post", "NameZh": "风筝邮局", "IconVersion": "2",
         "IconUrl": "http://127.0.0.1/k.png", "AppUrl": "", "Price": "1.5", "UrlScheme": "k", "PublisherID": "p",
         "AppType": "1", "IsNew": "1", "IsOnlyChinese": "0"},
        {"AppID": "com.zentar.CairnCove", "Price": "0", "AppType": "2"}]})"};
}

bool readFeatured(const std::string& bytes) {
    const auto units = ZTAdRequestManager::parseFeatureList(bytes);
    if (!units) return false;
    for (const ZTAdUnit* unit : *units) {
        const std::filesystem::path icon = unit->getIconFile();
        require(icon.empty() || icon.lexically_normal().string().starts_with(shared<FileSystem>().getWritablePath()),
                "an icon stays in the writable folder");
        require(unit->getPoints() >= 0, "a reward takes nothing away");
    }
    ZTAdKitHelper::sharedAdKitHelper().didLoadFeatureList(*units);
    return true;
}

constexpr FuzzTarget kTargets[] = {
    {"json", jsonSeeds, readJson},    {"archive", archiveSeeds, readArchive},
    {"save", saveSeeds, readSave},    {"counts", countsSeeds, readCounts},
    {"plist", plistSeeds, readPlist}, {"texture", textureSeeds, readTexture},
    {"level", levelSeeds, readLevel}, {"featured", featuredSeeds, readFeatured},
};

}  // namespace

std::span<const FuzzTarget> fuzzTargets() {
    return kTargets;
}

std::vector<std::string> FuzzBench::seeds() const {
    const LogListener silence(ignoreLine);
    startEngine();
    Seeds seeds = m_target.seeds();
    shutDown();
    return seeds;
}

bool FuzzBench::read(const std::string& bytes) const {
    const LogListener silence(ignoreLine);
    startEngine();
    const bool accepted = m_target.read(bytes);
    shutDown();
    return accepted;
}

std::optional<std::string> FuzzBench::prepareInput(const std::string& path) const {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (std::filesystem::is_regular_file(status)) return std::nullopt;
    if (!std::filesystem::exists(status)) return path + " is not there";
    if (!std::filesystem::is_directory(status)) return path + " is neither a file nor a folder";
    int count = 0;
    for (const std::string& seed : seeds())
        if (!FileSystem::writeFile(path + "/seed-" + std::to_string(++count), seed))
            return "the seeds cannot be written into " + path;
    return std::nullopt;
}

void FuzzBench::startEngine() const {
    const std::string writable = m_folder.path() + "data";
    std::filesystem::remove_all(writable);
    shared<FileSystem>().setWritablePath(writable);
    shared<FileSystem>().setAssetRoot(LUMENTIDE_ASSET_SOURCES);
    shared<Clock>().setTime(kNow);
}
