// The enciphered archive: what it writes, how a read falls back on the copy, failed writes, and that what was read
// can be written again.
#include <gmock/gmock.h>

#include <filesystem>

#include "BuildSettings.h"
#include "ZTKit/Data/ZTCoder.h"
#include "ZTKit/Data/ZTEncryptRC4.h"
#include "ZTKit/Data/ZTKeyedArchiver.h"
#include "ZTKit/ZTAdKit/ZTAdKitHelper.h"
#include "engine/services/FileSystem.h"
#include "tests/support/DiskRoom.h"
#include "tests/support/FileEntry.h"
#include "tests/support/JavaTest.h"
#include "tests/support/Json.h"
#include "tests/support/PermissionsBind.h"

using namespace engine;
using namespace zentar;

namespace {

constexpr const char* kKey = "a key";

// The smallest object that can be coded. Its default of 3 is what turns up in the archive, so a
// test need not set it.
struct Shell final : Object, ZTCoding {
    void encodeWithCoder(ZTCoder& coder) const override { coder.encodeIntForKey(rings, "Rings"); }
    void initWithCoder(const ZTCoder& coder) override { rings = coder.decodeIntForKey("Rings"); }

    int rings = 3;
};

// The text goes in without escaping, so it must hold no character that XML treats as markup.
// Base64 text meets this.
std::string envelopeOf(const std::string& text) {
    return "<plist><dict><key>kZTKeyedArchiverKey</key><string>" + text + "</string></dict></plist>";
}

// An empty key gives no cipher text, and value() would then throw.
std::string archiveOf(const std::string& json, const char* key = kKey) {
    return envelopeOf(ZTEncryptRC4::encrypt(json, key).value());
}

// Every test writes to the same name in the writable folder, with the copy beside it under the
// added ending ".bk".
class Archive : public JavaTest {
protected:
    static std::optional<std::string> bytesOf(const std::string& path) { return shared<FileSystem>().readFile(path); }
    bool write(const Dictionary* contents) { return ZTKeyedArchiver::archiveDictionarytoFile(contents, kKey, m_path); }

    /// The reasons reported since the last call.
    std::string newFailures(const std::string& stage) {
        // Each match is cut at the closing brace, so that only the reason is left, and several are
        // joined by spaces in the order they were logged. The counter of those already seen is
        // shared by all stages, so a test must keep to one stage.
        const auto all = loggedAfter("event [ZTKeyedArchiverException, {" + stage + "=");
        std::string reasons;
        for (; m_failuresSeen < all.size(); ++m_failuresSeen)
            reasons += (reasons.empty() ? "" : " ") + all[m_failuresSeen].substr(0, all[m_failuresSeen].find('}'));
        return reasons;
    }

    const std::string m_path = shared<FileSystem>().getWritablePath() + "kept.bin";
    std::size_t m_failuresSeen = 0;
};

TEST_F(Archive, BothFilesHoldTheEncipheredJsonOfTheCodedTree) {
    auto* numbered = Dictionary::create();
    numbered->set(7, Float::create(2.5f));
    Dictionary contents;
    // The Double is the one kind here that cannot be coded. It is left out of the list and logged
    // once, which is why 0 follows the Shell directly in the JSON.
    contents.set("list", Array::create({make<Shell>(), Double::create(1), Integer::create(0), Bool::create(true)}));
    contents.set("numbered", numbered);
    ASSERT_TRUE(write(&contents));

    EXPECT_EQ(ZTEncryptRC4::decrypt(plist::readDictionary(m_path)->getString("kZTKeyedArchiverKey"), kKey),
              R"({"list":[{"CodingClass":"ZTCoder","CodingValue":{"Rings":3}},0,true],"numbered":{"7":2.500000}})");
    EXPECT_EQ(bytesOf(m_path + ".bk"), bytesOf(m_path));
    EXPECT_EQ(logged("ZTCoder unsupport object found in dictionary"), 1);

    // A coded object comes back as a ZTCoder holding its values, not as a Shell. The number key 7
    // has become the text "7", and 2.5 read as an int is cut to 2.
    const ZTCoder read(ZTKeyedArchiver::unarchiveFromFile(kKey, m_path));
    EXPECT_EQ(read.decodeArrayForKey("list")->get<ZTCoder>(0)->decodeIntForKey("Rings"), 3);
    EXPECT_EQ(ZTCoder(read.decodeDictionaryForKey("numbered")).decodeIntForKey("7"), 2);
    EXPECT_EQ(read.decodeIntForKey("list", -1), -1) << "another kind gives the fallback";
}

TEST_F(Archive, ReadingRecoversInItsOrder) {
    using enum FileEntry::Kind;
    const std::string first = archiveOf(R"({"from":"main"})");
    const std::string second = archiveOf(R"({"from":"copy"})");
    // A row holds what lies at both paths, the "from" value expected back (empty when nothing is
    // read), the success flag and the reasons in order. The reasons tell how far a read got: no
    // property list, no text under the key, or text that does not decipher to a JSON object. A
    // missing copy gives only ReadBackupToDictionaryError, while one that is there but is no
    // property list also gives BackupFileExistButFailed.
    const struct {
        FileEntry main;
        FileEntry copy;
        const char* from;
        bool ok;
        const char* failures;
    } cases[] = {
        {{}, second, "", true, ""},
        {first, second, "main", true, ""},
        {"torn", second, "copy", true, "ReadToDictionaryError"},
        {"torn", {}, "", false, "ReadToDictionaryError ReadBackupToDictionaryError"},
        {"", "torn", "", false, "ReadToDictionaryError BackupFileExistButFailed ReadBackupToDictionaryError"},
        {"<plist><dict/></plist>", second, "copy", true, "ReadFromDictionaryError"},
        {envelopeOf(""), second, "copy", true, "ReadFromDictionaryError"},
        {archiveOf("{}", "another key"), second, "copy", true, "DecodeJsonError"},
        {archiveOf("[]"), second, "copy", true, "DecodeJsonError"},
        {archiveOf("[]"), {}, "", false, "DecodeJsonError ReadBackupToDictionaryError"},
        {envelopeOf("%"), "torn", "", false, "DecodeJsonError BackupFileExistButFailed ReadBackupToDictionaryError"},
        {envelopeOf(""), archiveOf("[]"), "", false, "ReadFromDictionaryError DecodeJsonError"},
        // Whatever lies at the path and does not read is damaged: only nothing there at all is a first run.
        {{LinkToFile, first}, second, "main", true, ""},
        {LinkToNothing, second, "copy", true, "ReadToDictionaryError"},
        {Folder, second, "copy", true, "ReadToDictionaryError"},
        {{Unreadable, first}, second, "copy", true, "ReadToDictionaryError"},
        {LinkToNothing, {}, "", false, "ReadToDictionaryError ReadBackupToDictionaryError"},
        {"torn", LinkToNothing, "", false,
         "ReadToDictionaryError BackupFileExistButFailed ReadBackupToDictionaryError"},
        {"torn", Folder, "", false, "ReadToDictionaryError BackupFileExistButFailed ReadBackupToDictionaryError"},
        {{Oversized, first}, second, "copy", true, "ReadToDictionaryError"},
        {"torn", Oversized, "", false, "ReadToDictionaryError BackupFileExistButFailed ReadBackupToDictionaryError"},
    };
    const PermissionsBind bound;
    for (const auto& each : cases) {
        // Names the row by its index, counted from 0, in any failure message.
        SCOPED_TRACE(&each - cases);
        const auto& [main, copy, from, ok, failures] = each;
        main.layAt(m_path);
        copy.layAt(m_path + ".bk");
        // Taken before the read, which may replace the main file.
        const auto laid = bytesOf(m_path);

        // Starts as the opposite of what is expected, so a call that never sets the flag fails the
        // check.
        bool wasOk = !ok;
        bool inPlace = false;
        const Dictionary* read = ZTKeyedArchiver::unarchiveFromFile(kKey, m_path, &wasOk, &inPlace);
        EXPECT_EQ(read ? read->getString("from") : "", from);
        EXPECT_EQ(wasOk, ok);
        EXPECT_EQ(newFailures("UnarchiveException"), failures);
        // The copy is put back over anything but a folder.
        const bool fromCopy = from == std::string("copy");
        EXPECT_EQ(bytesOf(m_path), fromCopy && main.getKind() != Folder ? copy.getBytes() : laid);
        // True only if something was read and the main path now holds those same bytes. A folder
        // there makes it false although the copy was read, and so does a first run, where nothing
        // is read.
        EXPECT_EQ(inPlace, read && bytesOf(m_path) == (fromCopy ? copy.getBytes() : laid));
    }
}

TEST_F(Archive, TheCrossPromotionCacheIsReadFromItsCopyWhenItsFileDoesNotRead) {
    using enum FileEntry::Kind;
    const std::string cache = shared<FileSystem>().getWritablePath() + "ztadkitdata.bin";
    for (const FileEntry::Kind kind : {LinkToNothing, Folder, Oversized}) {
        // The helper is shared and reads its cache as it comes up, so each round needs a restart,
        // and the files must be laid before the helper is first asked for.
        restartWithJava();
        FileEntry(kind).layAt(cache);
        FileEntry(archiveOf(R"({"rewardedUnitIDs":["a"]})", kAdKitKey)).layAt(cache + ".bk");
        ZTAdUnit* paid = ZTAdUnit::create();
        paid->setAppID("a");
        // The rewarded unit is named only in the copy, so a yes proves that the copy was read.
        EXPECT_TRUE(ZTAdKitHelper::sharedAdKitHelper().isGetReward(paid)) << static_cast<int>(kind);
    }
}

TEST_F(Archive, AWriteThatFailsIsReportedAndLeavesTheOldFile) {
    ASSERT_TRUE(write(fromJson(R"({"v":1})")));
    const auto old = bytesOf(m_path);

    Dictionary endless;
    // JSON has no form for infinity, so the write fails while encoding, before any file is
    // touched.
    endless.set("v", Float::create(HUGE_VALF));
    EXPECT_FALSE(write(&endless));
    EXPECT_EQ(newFailures("ArchiveException"), "JsonEncodeError");
    EXPECT_FALSE(ZTKeyedArchiver::archiveDictionarytoFile(fromJson("{}"), "", m_path));
    EXPECT_FALSE(ZTKeyedArchiver::copyFile(m_path + ".absent", m_path));

    {
        // The disk has no room for as long as this object lives. The block ends that before the
        // next part, which needs the copy to be written.
        const DiskRoom full(0);
        EXPECT_FALSE(write(fromJson(R"({"v":2})")));
        // The counter also covers the two calls before this block, so the single reason shows that
        // the empty key and the absent source reported nothing under this stage.
        EXPECT_EQ(newFailures("ArchiveException"), "SaveToFileError");
    }
    EXPECT_EQ(bytesOf(m_path), old);

    // The copy is written, and cannot be put over a folder that holds a file.
    std::filesystem::remove(m_path);
    // The folder is given something inside it because an empty one could be replaced.
    std::filesystem::create_directories(m_path + "/kept");
    EXPECT_FALSE(write(fromJson(R"({"v":2})")));
    EXPECT_EQ(newFailures("ArchiveException"), "CopyToFileError");
    EXPECT_TRUE(std::filesystem::is_directory(m_path + "/kept"));
}

// 1e308 fits a double but not a float, and as a float it would be infinite, which the encoder
// refuses. The price is held at the largest float instead, and the long number expected at the end
// is that float with six decimals.
TEST_F(Archive, ACachedPriceTooLargeForAFloatStillLetsTheCacheBeSaved) {
    const std::string cache = shared<FileSystem>().getWritablePath() + "ztadkitdata.bin";
    FileSystem::writeFile(
        cache, archiveOf(R"({"featureUnitList":[{"CodingClass":"ZTCoder","CodingValue":{"appID":"a","price":1e308}}]})",
                         kAdKitKey));
    // The call is made for its effect: it loads the cache, price included, so that there is
    // something to save.
    ZTAdKitHelper::sharedAdKitHelper();
    ZTAdKitHelper::saveAdKitData();
    EXPECT_THAT(ZTEncryptRC4::decrypt(plist::readDictionary(cache)->getString("kZTKeyedArchiverKey"), kAdKitKey),
                testing::Optional(testing::HasSubstr(R"("price":340282346638528859811704183484516925440.000000)")));
}

}  // namespace
