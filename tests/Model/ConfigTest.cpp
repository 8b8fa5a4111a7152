// Reading the configuration: level files, tutorial steps, the developer's export and the shipped archive.
#include <gmock/gmock.h>

#include <filesystem>

#include "Model/GameData/Config/GameConfig.h"
#include "engine/services/FileSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FileEntry.h"
#include "tests/support/Json.h"

using namespace engine;
using namespace zentar;
using testing::ElementsAre;

namespace {

class Config : public EngineTest {
protected:
    static std::string listOf(const std::string& json) { return plist::serialise(propertiesFromJson(json)); }

    void writeLevel(int number) {
        writeAsset(format("GameCfg/Level/Level_%d.plist", number),
                   listOf(format(R"({"LevelID": %d, "Limit": 20})", number)));
    }

    /// Runs the developer export, and starts again with its archive among the assets.
    GameConfig& exportAndShip() {
        GameConfig::initialize(true);
        EXPECT_TRUE(GameConfig::sharedInstance().isLoaded());
        const auto& files = shared<FileSystem>();
        // value() throws if the export left no archive. The copy must be in place before the
        // restart, because the configuration asked for afterwards reads its tables from there.
        writeAsset("EncryConfig/GameCfg.bin", files.readFile(files.getWritablePath() + "GameCfg.bin").value());
        restart();
        return GameConfig::sharedInstance();
    }
};

TEST_F(Config, ABraceListEndsAtItsFirstEmptyEntry) {
    // An empty entry between commas still adds a 0 before the reading stops, so "{1,,3}" gives 1
    // and 0, while one before the closing brace adds nothing. Text outside the braces is ignored,
    // and without a proper pair there are no numbers.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"{1, 2,-3}", {1, 2, -3}},
        {"x{4}y", {4}},
        {"{1,2,}", {1, 2}},
        {"{1,,3}", {1, 0}},
        {"{}", {}},
        {"{1,2", {}},
        {"1,2}", {}},
        {"}1{", {}},
        {"", {}},
    };
    for (const auto& [text, numbers] : cases) EXPECT_EQ(LevelCfg::getNumberArrayFromString(text), numbers) << text;
}

TEST_F(Config, ALevelFileIsReadLayerByLayer) {
    const LevelCfg level = LevelCfg::create(propertiesFromJson(R"({
        "LevelID": 3, "LevelType": 3, "Limit": 25, "InitDotsType": "{1,2,7}", "GuideID": 8,
        "ItemLimitCount": 2, "ItemCreatedProbability": 30, "BlackLimitCount": 4, "BlackCreatedProbability": 50,
        "Star": {"Star_2": {"TargetScore": 900, "Reward": {"Coin": 5, "Life": 1}}}, "Target": {"10": 1, "9": 2},
        "Terrain": {"Line2": "{0,2}"}, "Dots": {"Line1": "{20,20,5}"}, "Puzzle": {"Line1": "{312,120,4}"},
        "DotsEffect": {"Line1": "{0,0,3}"}, "Chain": {"Line1": "{0,0,2}"}, "TerrainEffect": {"Line9": "{3}"},
        "Portal": {"Line1": "{401,32}"}, "Board": {"Line3": "{3}"}, "Frozen": {"Line1": "{0,2}"}})"),
                                            fromJson(R"({"3": {"1536x2048": "{320,6400}"}})"));

    LevelCfg expected;
    expected.setLevel(3);
    expected.setLevelType(kLevelTypeKey);
    expected.setLimit(25);
    expected.setDotsList({kDotGreen, kDotBlue, kDotRandom});
    expected.setTargets({{kDotCrown, 1}, {kDotKey, 2}});
    // The file has only Star_2. The number in the key sets the place, so a default record fills
    // the first.
    expected.setStars({StarCfg{}, {900, 5, 1}});
    expected.setItemSpawn({2, 30});
    expected.setBlackSpawn({4, 50});
    expected.setGuideID(8);
    // Points given for 1536x2048 are divided by 3.2: 320 becomes 100 and 6400 becomes 2000.
    expected.setMapPosition({100, 2000});
    // A line holds nine cells, so the second value of Line2 is cell 9 + 1 = 10, and Line9 further
    // down starts at 72. A 0 leaves its cell without a record.
    expected.getTerrains()[10] = recordAt<TerrainCfg>(10, kTerrainExit);
    expected.getDots()[0] = recordAt<DotCfg>(0, kDotPuzzle);
    // A puzzle's colours are the digits read from the last one: 312 gives 2, 1, 3, which are blue,
    // green and yellow. 120 leaves the next puzzle without colours, and the 4 is dropped because
    // cell 2 holds no puzzle.
    expected.getDots()[0].getActivedDotsForPuzzle() = {kDotBlue, kDotGreen, kDotYellow};
    expected.getDots()[1] = recordAt<DotCfg>(1, kDotPuzzle);
    expected.getDots()[2] = recordAt<DotCfg>(2, kDotRed);
    expected.getDots()[2].setExtType(kDotExtBomb);
    expected.getDots()[2].setChainned(true);
    // In the portals that follow, the last digit is the kind and the rest the linked cell: 401 is
    // an entrance linked to 40, and 32 an exit linked to 3.
    expected.getTerrainEffect()[72] = recordAt<TerrainEffectCfg>(72, kTerrainEffectTripleIce);
    (expected.getPortalsDic()[0] = recordAt<PortalCfg>(0, kPortalEnter)).setLinkedPortal(40);
    (expected.getPortalsDic()[1] = recordAt<PortalCfg>(1, kPortalExit)).setLinkedPortal(3);
    expected.getBoardsDic()[18] = recordAt<BoardCfg>(18, kBoardRightBottom);
    expected.getFrozenDic()[1] = recordAt<FrozenCfg>(1, 2);
    EXPECT_TRUE(level == expected);
    EXPECT_EQ(level.getMapIndex(), 2);
    // Each record knows its own cell, and names it as the dots layer does.
    EXPECT_EQ(level.getDots()[cellAt(2, 0)].getKey(), "2_0");
    EXPECT_EQ(level.getTerrain(10).getKey(), "1_1");
    EXPECT_EQ(level.getFrozenCfg(1).getIndex(), 1);
}

TEST_F(Config, WhatLiesOffTheBoardOrIsGarbledReadsAsNothing) {
    // Values of the wrong type count as missing. Line10 lies below the nine rows, and the two 3s
    // in Line9 stand in a tenth and eleventh column. Portal 811 would link to cell 81, one past
    // the last, and the other two are negative or too large for an int.
    const LevelCfg level = LevelCfg::create(propertiesFromJson(R"({
        "Limit": {}, "Star": "many", "Target": [], "Dots": "none", "TerrainEffect": {"Line10": "{1}"},
        "Terrain": {"Line9": "{0,0,0,0,0,0,0,0,0,3,3}"}, "Portal": {"Line1": "{811,-11,99999999999}"}})"),
                                            nullptr);
    EXPECT_TRUE(level == LevelCfg{});
    // Reading a cell outside the board yields a default record, so callers need no range check of
    // their own.
    EXPECT_EQ(level.getTerrain(kCellCount).getType(), kTerrainNone);
    EXPECT_EQ(level.getFrozenCfg(kNoCell).getLevel(), 0);
}

TEST_F(Config, APositionWithoutAPointForTheLayoutsWarnsAtEveryReading) {
    const LevelCfg level =
        LevelCfg::create(propertiesFromJson(R"({"LevelID": 4})"), fromJson(R"({"4": {"768x1280": "{160,320}"}})"));
    EXPECT_EQ(level.getMapPosition(), Point());
    EXPECT_EQ(level.getMapIndex(), 0);
    // The map index is worked out from the position, so the two getters above look for the point
    // once each and both warn.
    EXPECT_EQ(logged("WARNING: ZTResPoint can't find point for this resolution!"), 2);
    EXPECT_EQ(LevelCfg::create(propertiesFromJson(R"({"LevelID": 5})"), nullptr).getMapPosition(), Point());
    EXPECT_EQ(logged("WARNING: ZTResPoint"), 2) << "a level with no entry has no position, and that is no fault";
}

TEST_F(Config, ATutorialStepKeepsThePlacesOfThisLayout) {
    // Of the three layouts the 768x1280 entry is taken, and its numbers are divided by 1.6: 160
    // becomes 100. An area given only for another layout stays empty. A missing guide or index
    // reads as -1, because 0 is a valid value, as NextGuide shows.
    const GuideCfg step = GuideCfg::create(propertiesFromJson(R"({
        "ID": 4, "GuideContinueType": 1, "NextGuide": 0, "HandStartIndex": 30, "Shadow": 2, "HighLightIndex": "{30,31}",
        "DialogPos": {"1536x2048": "{1,1}", "768x1280": "{160,320}", "768x1366": "{2,2}"},
        "HighLightArea": {"768x1280": "{{16,32},{48,96}}"}, "TouchAbleArea": {"640x960": "{{1,1},{1,1}}"}})"));
    EXPECT_EQ(std::tuple(step.getGuideContinueType(), step.getNextGuide(), step.getNextTurnGuide(),
                         step.getHandStartIndex(), step.getHandEndIndex()),
              std::tuple(kGuideContinueSwap, 0, -1, 30, -1));
    EXPECT_TRUE(step.getShadow() && !step.getUseIndex());
    EXPECT_THAT(step.getHighLightIndexArray(), ElementsAre(30, 31));
    EXPECT_EQ(step.getDialogPos().getPoint(), Point(100, 200));
    EXPECT_EQ(step.getHighLightArea().getRect(), Rect(10, 20, 30, 60));
    EXPECT_EQ(step.getTouchAbleArea().getRect(), Rect());
}

TEST_F(Config, TheExportShipsEveryTableAndTheLevelsUpToTheFirstGap) {
    // Level 3 is missing, so the export stops there and level 4 is not shipped, although its file
    // exists.
    for (const int number : {1, 2, 4}) writeLevel(number);
    writeAsset("GameCfg/Level/Pos.plist", listOf(R"({"2": {"1536x2048": "{32,64}"}})"));
    // Booster 6 has no price and falls back to 100. Booster 7 is not even a dictionary, yet still
    // gets a record with the default values.
    writeAsset("GameCfg/Booster.plist", listOf(R"({"6": {"UnlockLevel": 5, "Guide_cn": "火箭"}, "7": "odd"})"));
    // The outer key "any" plays no part in the lookup: these records are found by their ID, 9.
    for (const char* table : {"Guide", "Challenge", "ActivityTask", "ActivityBox", "IAPProductCfg_Android"})
        writeAsset(format("GameCfg/%s.plist", table), listOf(R"({"any": {"ID": 9}})"));
    writeAsset("GameCfg/DailyBonus.plist",
               plist::serialise(*Array::create({&propertiesFromJson(R"({"type": 2, "giftnumber": 3})")})));

    const GameConfig& config = exportAndShip();
    EXPECT_EQ(config.getAllLevelCfgs().size(), 2u);
    EXPECT_EQ(config.getLevelCfg(2)->getMapPosition(), Point(10, 20));
    const Booster* rocket = config.getBooster(6);
    EXPECT_EQ(std::tuple(rocket->getUnlockLevel(), rocket->getPrice(), rocket->getGuideText_cn()),
              std::tuple(5, 100, "火箭"));
    EXPECT_EQ(config.getBooster(7)->getUnlockLevel(), 1);
    EXPECT_TRUE(config.getGuideCfg(9) && config.getChallengeCfg(9) && config.getActivityTaskCfg(9) &&
                config.getActivityBoxCfg(9) && config.getIAPProductCfg_android());
    EXPECT_EQ(config.getDailyBonusCfg(0)->getGiftNumber(), 3);
    EXPECT_FALSE(config.getDailyBonusCfg(-1) || config.getDailyBonusCfg(1) || config.getIAPProductCfg_wp());
}

TEST_F(Config, AnEditedLevelReplacesItsSourceOnlyInTheEditorsMode) {
    writeLevel(1);
    FileSystem::writeFile(GameConfig::editedLevelPath(1), listOf(R"({"LevelID": 1, "Limit": 33})"));
    // The edited file, with its limit of 33, already lies there during this first export and must
    // be ignored.
    EXPECT_EQ(exportAndShip().getLevelCfg(1)->getLimit(), 20);
    restart();
    // The switch has to be set after the restart and before the export, since the export is what
    // chooses between the two sources.
    CONFIG_VERSION() = true;
    EXPECT_EQ(exportAndShip().getLevelCfg(1)->getLimit(), 33);
}

TEST_F(Config, AnArchiveThatIsNoFileIsReadFromItsCopyWhichIsPutBackWhereItLies) {
    writeLevel(1);
    exportAndShip();
    const auto& files = shared<FileSystem>();
    const std::string shipped = files.getAssetRoot() + "EncryConfig/GameCfg.bin";
    const std::string archive = files.readFile(shipped).value();
    writeAsset("EncryConfig/GameCfg.bin.bk", archive);
    // The archive's bytes were read above, before this link takes its place; they serve both as
    // the copy and as the value to compare with.
    FileEntry(FileEntry::Kind::LinkToNothing).layAt(shipped);
    restart();

    EXPECT_EQ(GameConfig::sharedInstance().getAllLevelCfgs().size(), 1u);
    // Where the damaged entry lies among the assets, and not the same name in the working folder.
    EXPECT_FALSE(std::filesystem::is_symlink(shipped));
    EXPECT_EQ(files.readFile(shipped), archive);
}

TEST_F(Config, AnUnreadableArchiveLeavesTheTablesEmpty) {
    writeLevel(1);
    // The level's source file is present, but a start without the export does not fall back on it.
    writeAsset("EncryConfig/GameCfg.bin", "torn");
    const GameConfig& config = GameConfig::sharedInstance();
    EXPECT_FALSE(config.isLoaded());
    EXPECT_FALSE(config.getLevelCfg(1) || config.getBooster(1) || config.getDailyBonusCfg(0));
}

}  // namespace
