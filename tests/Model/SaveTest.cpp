// The player's save: every field, defaults, repairs, the fall-back copies, and the interstitials it paces.
#include <cfloat>
#include <filesystem>
#include <set>

#include "BuildSettings.h"
#include "ZTKit/Data/ZTEncryptRC4.h"
#include "ZTKit/Data/ZTKeyedArchiver.h"
#include "engine/services/FileSystem.h"
#include "tests/Model/PlayerTest.h"
#include "tests/support/DiskRoom.h"
#include "tests/support/FileEntry.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/PermissionsBind.h"

using namespace engine;
using namespace zentar;

namespace {

/// "<...>" stands for a coded record with those fields.
std::string withRecords(std::string_view shorthand) {
    std::string json;
    // Only the two marks are replaced, so <"Stat": 2> becomes
    // {"CodingClass":"ZTCoder","CodingValue":{"Stat": 2}}. A save text given here can therefore
    // hold no < or > inside a string.
    for (const char mark : shorthand)
        json += mark == '<' ? R"({"CodingClass":"ZTCoder","CodingValue":{)" : mark == '>' ? "}}" : std::string(1, mark);
    return json;
}

/// A file as a failure prints it: its bytes, or only their count when they are too many to read.
std::optional<std::string> shown(std::optional<std::string> bytes) {
    constexpr std::size_t kLongestShownBytes = 4096;
    return bytes && bytes->size() > kLongestShownBytes ? format("%zu bytes", bytes->size()) : bytes;
}

/// Each leaf as "path=value", whatever the order of the keys.
void addLeaves(std::set<std::string>& leaves, Object* tree, const std::string& path = {}) {
    // Only what lies at the ends of the tree is kept, so an empty container adds no leaf, and its
    // presence or absence goes unnoticed in a comparison.
    if (const auto* dictionary = dynamic_cast<Dictionary*>(tree)) {
        for (const auto& [key, value] : *dictionary) addLeaves(leaves, value, path + "/" + key);
    } else if (const auto* array = dynamic_cast<Array*>(tree)) {
        for (std::size_t i = 0; i < array->size(); ++i)
            addLeaves(leaves, array->get(i), path + "/" + std::to_string(i));
    } else if (const auto* number = dynamic_cast<ZTNumber*>(tree);
               number && number->valueType() != ZTNumber::Type::Bool) {
        // Twelve digits are just enough for 1781524001.25, the longest number in these saves. An
        // integer and a double of the same value give the same leaf, while booleans are kept out
        // so that true cannot pass for 1.
        leaves.insert(format("%s=%.12g", path.c_str(), number->doubleValue()));
    } else {
        leaves.insert(path + "=" + toJson(Array::create({tree})));
    }
}

class Save : public PlayerTest {
protected:
    static std::string pathOf(const char* file) { return shared<FileSystem>().getWritablePath() + file; }
    static std::optional<std::string> bytesOf(const char* file) { return shared<FileSystem>().readFile(pathOf(file)); }

    // The JSON is encrypted with the save key and becomes the single string of a property list.
    // The same text gives the same bytes each time, which lets tests compare a whole file with a
    // second archive.
    static std::string archiveOf(std::string_view shorthand) {
        Dictionary envelope;
        envelope.setString("kZTKeyedArchiverKey", ZTEncryptRC4::encrypt(withRecords(shorthand), kSaveKey).value());
        return plist::serialise(envelope);
    }
    void launchWith(std::string_view shorthand) {
        // The file is laid after the relaunch and before the first use of the data source, since
        // that first use is what reads the save.
        relaunch();
        FileSystem::writeFile(pathOf("userdata.bin"), archiveOf(shorthand));
        DataSource::sharedDataSource();
    }

    static std::set<std::string> leavesOf(const std::string& json) {
        std::set<std::string> leaves;
        addLeaves(leaves, fromJson(json));
        return leaves;
    }
    static std::string savedJson() {
        const Dictionary* envelope = plist::readDictionary(pathOf("userdata.bin"));
        return ZTEncryptRC4::decrypt(envelope->getString("kZTKeyedArchiverKey"), kSaveKey).value();
    }
};

// A few fields are checked through their getters. The comparison at the end covers the rest, since
// a field lost on reading or on writing leaves no leaf, or a different one.
TEST_F(Save, EveryFieldSurvivesARestartUnderItsKey) {
    // Nothing here is a default, so a field that is not both read and written shows.
    const std::string save = R"({
        "appInfo": <"localAppVersion": ")" +
                             AppInfo::currentAppVersion() + R"(", "didRate": true,
            "showRatePlayTimes": 10, "playGameTimes": 7, "didRemoveAd": true, "InterstitialAd": 1.5>,
        "appSetting": <"isBackgroundSoundOn": false, "isEffectSoundOn": false, "isLocalNotificationOn": false>,
        "gameUser": <"TotalCoins": 120, "TotalLives": 2, "PlayingLevel": 8, "CurrentLevel": 9, "CurrentHeadLevel": 7,
            "PreItem1Count": 11, "PreItem2Count": 12, "PreItem3Count": 13,
            "Item1Count": 14, "Item2Count": 15, "Item3Count": 16, "Item4Count": 17,
            "PreItem1Checked": true, "PreItem2Checked": true, "PreItem3Checked": true, "ReviveTime": 1781524001.25,
            "GiftCoinSended": 1, "GiftContinueSended": 1, "FirstStartGameMarker": 0,
            "ShareGiftSended": true, "InviteGiftSended": true, "FirstVideoGift": true, "Recharged": true,
            "LastVideoRewardTime": 1781524002, "VideoAvailableCount": 4, "LastDailyRewardTime": 1781524003,
            "DailyRewardStep": 6, "ChallengeItemGuideed": true, "LastRefreshActivityCountsTime": 1781524004,
            "GuideMarkerDic": {"3": 2}, "OutGuideMarkerDic": {"8": true}, "ChallengePopedDic": {"1": 1},
            "LevelInfos": {"8": <"Stat": 2, "Playtimes": 3, "Highscore": 4500, "Star": 1, "Level": 8>},
            "ChallengeInfos": {"1": <"ID": 1, "StartTime": 1781524005, "Status": 2>},
            "ActivityTaskInfos": {"4": <"ID": 4, "StartTime": 1781524006, "Status": 3, "CollectTypes": 5, "TipCanClaim": true>},
            "ActivityTargetCounts": {"4": 31},
            "ActivityBoxInfos": {"2": <"ID": 2, "BonusItems": [<"Type": 8, "Number": 50, "Getted": true, "ShowIndex": 4>]>}>,
        "iapInfo": <"lastDiscount": 2,
            "purchasedProducts": {"t1": <"productId": "a", "purchasedInfo": <"transactionId": "t1", "receiptData": "r">>},
            "readyForVerifyProducts": {"t2": <"productId": "b", "purchasedInfo": <"transactionId": "t2">>}>})";
    launchWith(save);
    GameUser& user = gameUser();
    EXPECT_EQ(std::tuple(user.getTotalCoins(), user.getTotalLives(), user.getPlayingLevel(), user.getCurrentLevel(),
                         user.getCurrentHeadLevel()),
              std::tuple(120, 2, 8, 9, 7));
    // PreItem1Count to PreItem3Count are 11 to 13 in the save and Item1Count to Item4Count are 14
    // to 17, so boosters 1 to 7 must hold 11 to 17 in that order.
    for (int booster = 1; booster <= kBoosterCount; ++booster) EXPECT_EQ(user.getItemCount(booster), 10 + booster);
    EXPECT_FALSE(appInfo().getIsUmengGuideNewUser());

    DataSource::sharedDataSource().getIAPInfo().setLastEndDiscountDate(ZTDate::createWithSecondsSince1970(77));
    DataSource::saveDataSource();
    relaunch();
    IAPInfo& purchases = DataSource::sharedDataSource().getIAPInfo();
    EXPECT_EQ(purchases.getLastEndDiscountDate().value().getSecondsSince1970(), 77);
    // Cleared again, because a date left set would add a leaf that the save laid above does not
    // have.
    purchases.setLastEndDiscountDate(std::nullopt);
    DataSource::saveDataSource();
    EXPECT_THAT(leavesOf(savedJson()), testing::ContainerEq(leavesOf(withRecords(save))));
}

TEST_F(Save, AMissingRecordIsANewOneButAMissingFieldTakesItsOwnDefault) {
    const auto standing = [] {
        GameUser& user = gameUser();
        return std::tuple(user.getTotalLives(), user.getItemCount(kBoosterBomb), user.getVideoAvailableCount(),
                          user.getFirstVideoGift(), user.getCurrentLevel(), user.getFirstStartGameMarker(),
                          appInfo().getIsUmengGuideNewUser());
    };
    // A 5 in place of the record counts as no record at all, so the player gets the values of a
    // new one: 5 lives, 3 bombs, 5 videos. There is no appInfo either, which makes the last value
    // true.
    launchWith(R"({"gameUser": 5})");
    EXPECT_EQ(standing(), std::tuple(5, 3, 5, true, 1, true, true));
    // Asked for alone, level 1 has no record yet; the whole collection then holds an unlocked one
    // for it.
    EXPECT_EQ(gameUser().getLevelInfo(1), nullptr);
    EXPECT_EQ(gameUser().getLevelInfos().at(1).getStat(), kLevelUnlocked);

    // Here the records exist, so what is absent or of the wrong kind takes the default of its own
    // field: the lives "many" become 0, not 5. The misplaced array, dictionary and bare number
    // must not stop the load.
    launchWith(R"({"gameUser": <"TotalLives": "many", "LevelInfos": [], "ActivityTargetCounts": {"1": {}}>,
                   "appInfo": <>, "appSetting": <>, "iapInfo": <"purchasedProducts": {"t": 1}>})");
    EXPECT_EQ(standing(), std::tuple(0, 0, 0, false, 1, true, false));
    EXPECT_EQ(appInfo().getShowRatePlayTimes(), 5);
    EXPECT_EQ(appInfo().localAppVersion(), AppInfo::currentAppVersion());
    EXPECT_TRUE(appSetting().getIsEffectSoundOn());
}

TEST_F(Save, APassedTopLevelOpensTheNextUnlessItIsTheLast) {
    // The record sits under key 5 but says level 10, so the load has to go by the record's own
    // Level. The 0 under key 1 is no record and is passed over.
    const char* save = R"({"gameUser": <"CurrentLevel": %d, "LevelInfos": {"1": 0, "5": <"Level": %d, "Stat": 2>}>})";
    launchWith(format(save, 10, 10));
    // Level 10 is the current one and its Stat is 2, so the load moves on to 11, unlocks it and
    // reports it once.
    EXPECT_EQ(std::pair(gameUser().getCurrentLevel(), gameUser().getShowingLevel()), std::pair(11, 11));
    EXPECT_EQ(gameUser().getLevelInfo(11)->getStat(), kLevelUnlocked);
    EXPECT_EQ(gameUser().getLevelInfo(5), nullptr) << "a record goes under its own level";
    EXPECT_EQ(logged("setUserLevel [11]"), 1);

    launchWith(format(save, kLastLevel, kLastLevel));
    // After the last level there is no next one: the current level stays, and the level to show
    // reads -1.
    EXPECT_EQ(std::pair(gameUser().getCurrentLevel(), gameUser().getShowingLevel()), std::pair(kLastLevel, -1));
}

// Each row lays its files, starts the game, saves and starts again. The order is the main file,
// its .bk copy, then the backup, and the different coins tell which was read. Only a main file
// that is there but damaged sets off the search: in the first row there is none, and the player
// starts at 0.
TEST_F(Save, ADamagedSaveFallsBackInItsOrder) {
    using enum FileEntry::Kind;
    const auto withCoins = [](int coins) { return archiveOf(format(R"({"gameUser": <"TotalCoins": %d>})", coins)); };
    // A save that would read, were it not a byte too long.
    const auto justBeyondTheBound = [](std::string archive) {
        // The added line ends bring the file to one byte past the bound: an archive of 1000 bytes
        // gets kLargestFileBytes - 999 of them.
        return archive.append(FileSystem::kLargestFileBytes + 1 - archive.size(), '\n');
    };
    const struct {
        FileEntry main;
        FileEntry copy;
        FileEntry backup;
        int coins;
        // What userdatabk.bin holds once the game has saved. A good main file, or a copy put back
        // in its place, replaces the old backup; otherwise the old one stays. Empty where nothing
        // can be read there.
        std::optional<std::string> backupAfterwards;
        // The texts logged for this row, in order. A damaged backup adds its own entry before the
        // final one, an absent backup adds none.
        std::vector<std::string> losses;
        bool putBackFails = false;
    } cases[] = {
        {{}, withCoins(2), withCoins(3), 0, withCoins(3), {}},
        {withCoins(1), withCoins(2), withCoins(3), 1, withCoins(1), {}},
        {"torn", withCoins(2), withCoins(3), 2, withCoins(2), {}},
        {"torn", "torn", withCoins(3), 3, withCoins(3), {}},
        {archiveOf("{garbled"), withCoins(2), withCoins(3), 2, withCoins(2), {}},
        {archiveOf("{garbled"), withCoins(2), {}, 2, withCoins(2), {}},
        {archiveOf("{garbled"), "torn", withCoins(3), 3, withCoins(3), {}},
        {"torn", {}, {}, 0, {}, {"LoadUserDataError}]"}},
        {"torn", {}, "torn", 0, "torn", {"LoadBackupUserDataError}]", "LoadUserDataError}]"}},
        // A save that is there in any form and does not read is a damaged one.
        {LinkToNothing, {}, withCoins(3), 3, withCoins(3), {}},
        {Folder, withCoins(2), withCoins(3), 2, withCoins(3), {}},
        {{Unreadable, withCoins(1)}, withCoins(2), withCoins(3), 2, withCoins(2), {}},
        {{LinkToFile, withCoins(1)}, withCoins(2), withCoins(3), 1, withCoins(1), {}},
        {LinkToNothing, {}, LinkToNothing, 0, {}, {"LoadBackupUserDataError}]", "LoadUserDataError}]"}},
        // A file beyond the bound is a damaged one, and is not read.
        {{Oversized, withCoins(1)}, withCoins(2), withCoins(3), 2, withCoins(2), {}},
        {"torn", {Oversized, withCoins(2)}, withCoins(3), 3, withCoins(3), {}},
        {"torn", {}, {Oversized, withCoins(3)}, 0, {}, {"LoadBackupUserDataError}]", "LoadUserDataError}]"}},
        {justBeyondTheBound(withCoins(1)), withCoins(2), withCoins(3), 2, withCoins(2), {}},
        // The damaged file that is left where the copy could not be put back is no backup.
        {"torn", withCoins(2), withCoins(3), 2, withCoins(3), {}, true},
        {archiveOf("{garbled"), withCoins(2), withCoins(3), 2, withCoins(3), {}, true},
    };
    const PermissionsBind bound;
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        relaunch();
        for (const auto& [name, file] :
             {std::pair("userdata.bin", each.main), {"userdata.bin.bk", each.copy}, {"userdatabk.bin", each.backup}})
            file.layAt(pathOf(name));
        const int earlier = logged("ReadUserDataException=");
        {
            // On a disk with room for no file larger than the damaged one, the copy cannot be put back over it.
            std::optional<DiskRoom> room;
            // A copy no larger than the damaged file would fit into the room and be put back, and
            // the row would test nothing. The limit ends with this block, so that the save below
            // can be written.
            if (each.putBackFails) {
                ASSERT_GT(each.copy.getBytes().size(), each.main.getBytes().size());
                room.emplace(each.main.getBytes().size());
            }
            // The first use of the player loads the save, so the peak is taken around it. Reading
            // in a file past the bound would raise it by more than kLargestFileBytes, four times
            // what is allowed.
            const PeakMemory peak;
            EXPECT_EQ(gameUser().getTotalCoins(), each.coins);
            EXPECT_LT(peak.risenBytes(), FileSystem::kLargestFileBytes / 4);
        }
        DataSource::saveDataSource();
        EXPECT_EQ(shown(bytesOf("userdatabk.bin")), each.backupAfterwards);
        const auto losses = loggedAfter("ReadUserDataException=");
        EXPECT_EQ(std::vector(losses.begin() + earlier, losses.end()), each.losses);

        relaunch();
        EXPECT_EQ(gameUser().getTotalCoins(), each.coins) << "at the next start";
    }
}

TEST_F(Save, ASaveThroughALinkReplacesTheLinkAndLeavesTheFileItPointedTo) {
    const FileEntry linked(FileEntry::Kind::LinkToFile, archiveOf(R"({"gameUser": <"TotalCoins": 5>})"));
    linked.layAt(pathOf("userdata.bin"));
    // The target has to be noted now, as the save below removes the link that leads to it.
    const std::filesystem::path target = std::filesystem::read_symlink(pathOf("userdata.bin"));
    EXPECT_EQ(gameUser().getTotalCoins(), 5);
    gameUser().setTotalCoins(6);
    DataSource::saveDataSource();
    EXPECT_FALSE(std::filesystem::is_symlink(pathOf("userdata.bin")));
    EXPECT_THAT(savedJson(), testing::HasSubstr(R"("TotalCoins":6)"));
    EXPECT_EQ(shared<FileSystem>().readFile(target.string()), linked.getBytes());
}

TEST_F(Save, ANumberTooLargeForAFloatIsLoadedAsTheLargestSoThatLaterSavesAreWritten) {
    // 1e39 lies beyond FLT_MAX, about 3.4e38, and would turn into infinity as a float. JSON has no
    // form for infinity, so this one field could keep the whole save from being written.
    launchWith(R"({"appInfo": <"InterstitialAd": 1e39>})");
    EXPECT_EQ(appInfo().getInterstitialAd(), FLT_MAX);
    gameUser().setTotalCoins(77);
    DataSource::saveDataSource();
    EXPECT_THAT(savedJson(), testing::HasSubstr(R"("TotalCoins":77)"));
}

TEST_F(Save, LoadingOnANewDayRefreshesTheMissionsWithoutWriting) {
    configure(R"({"ActivityTask": {"a": {"ID": 1, "Type": 1, "TargetNum": 1}}})");
    DataSource::saveDataSource();
    EXPECT_FALSE(bytesOf("userdata.bin")) << "nothing has been loaded yet";

    // No LastRefreshActivityCountsTime is given, so the load counts as the first of a new day: the
    // mission goes from Status 3 back to running and its count from 4 to 0.
    const char* save =
        R"({"gameUser": <"ActivityTargetCounts": {"1": 4}, "ActivityTaskInfos": {"1": <"ID": 1, "Status": 3>}>})";
    launchWith(save);
    EXPECT_EQ(gameUser().getActivityTaskInfo(1)->getStatus(), ActivityTaskStatusRunning);
    EXPECT_EQ(gameUser().getActivityTargetCounts(ActivityTaskTypeWinLevels), 0);
    EXPECT_EQ(bytesOf("userdata.bin"), archiveOf(save));
}

// The rows fit a win counting 1 and a loss counting less than half of that. At threshold 3, WWLL
// falls short; in WWLLLWWW the third loss reaches it, the count starts again, and three more wins
// reach it a second time. A threshold of 0 or an empty one shows nothing.
TEST_F(Save, InterstitialsArePacedByWinsAndLosses) {
    m_java->setService("interstitial", "success");
    const std::tuple<const char*, std::string_view, int> cases[] = {
        {"0", "WWW", 0}, {"", "WWW", 0}, {"1", "WLL", 1}, {"1", "LLL", 1}, {"3", "WWLL", 0}, {"3", "WWLLLWWW", 2}};
    for (const auto& [threshold, games, shown] : cases) {
        m_java->setService("online.InterstitialAd", threshold);
        appInfo().setInterstitialAd(0);
        m_boxes.clear();
        for (const char game : games) {
            appInfo().showInterstitialAD(game == 'W');
            settle();
        }
        EXPECT_EQ(std::ssize(m_boxes), shown) << threshold << " " << games;
    }
}

using Boosters = PlayerTest;

TEST_F(Boosters, OnlyTheSevenHaveAStockAndOnlyTheFirstThreeCanBeChosen) {
    GameUser& user = gameUser();
    // One id below the range, one booster past the first three and one id above the range: the
    // choice is dropped in each case.
    for (const int id : {0, int{kBoosterCrayon}, kBoosterCount + 1}) {
        user.setPreItemChecked(id, true);
        EXPECT_FALSE(user.getPreItemChecked(id)) << id;
    }
    user.addItemCount(kBoosterCount + 1, 5);
    EXPECT_EQ(user.getItemCount(kBoosterCount + 1), 0);

    user.setPreItemChecked(kBoosterColorDot, true);
    user.addItemCount(kBoosterSameColor, 2);
    EXPECT_TRUE(user.getPreItemChecked(kBoosterColorDot));
    // The player starts with 3 of these, and the 2 added make 5.
    EXPECT_EQ(user.getItemCount(kBoosterSameColor), 5);
}

}  // namespace
