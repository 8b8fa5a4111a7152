#include "ZTKit/Data/ZTKeyedArchiver.h"

#include "ZTKit/Data/ZTCoder.h"
#include "ZTKit/Data/ZTEncryptRC4.h"
#include "ZTKit/Data/ZTJSON.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"
#include "engine/services/PropertyList.h"

using namespace engine;

namespace zentar {
namespace {

constexpr std::string_view kZTKeyedArchiverKey = "kZTKeyedArchiverKey";

bool copyFileBytes(const std::string& from, const std::string& to) {
    const auto bytes = shared<FileSystem>().readFile(from);
    return bytes && FileSystem::writeFile(to, *bytes);
}

std::string backupOf(const std::string& path) {
    return path + ".bk";
}

bool writeFailed(const char* reason) {
    ZTUmengHelper::event("ZTKeyedArchiverException", {{"ArchiveException", reason}});
    return false;
}

Dictionary* readFailed(const char* reason) {
    ZTUmengHelper::event("ZTKeyedArchiverException", {{"UnarchiveException", reason}});
    return nullptr;
}

/// Whether an archive's file is there in any form. One that is there and is no file that reads (a folder, a link to a
/// disk that is not mounted, a file that cannot be opened) is a damaged one, which its copy may stand in for, and
/// not a first run, which would start afresh and soon be saved over the copy.
bool isPresent(const std::string& path) {
    return shared<FileSystem>().isPresent(path);
}

/// Whether the main file now holds the copy. It is put back where the main file lies, whatever lies there.
bool restoreFromBackup(const std::string& path) {
    return ZTKeyedArchiver::copyFile(backupOf(path), shared<FileSystem>().entryPathFor(path).value_or(path));
}

/// The copy's property list, read after the main file failed; null with its failures reported.
Dictionary* readBackupEnvelope(const std::string& path) {
    if (isPresent(backupOf(path))) {
        if (Dictionary* envelope = plist::readDictionary(backupOf(path))) return envelope;
        readFailed("BackupFileExistButFailed");
    }
    return readFailed("ReadBackupToDictionaryError");
}

/// The dictionary that the property list's one string holds; null with the reason when it holds none.
Dictionary* openEnvelope(const Dictionary& envelope, std::string_view key, const char*& fault) {
    const std::string text = envelope.getString(kZTKeyedArchiverKey);
    Dictionary* dictionary = text.empty() ? nullptr : ZTKeyedArchiver::unarchiveFromText(text, key);
    if (!dictionary) fault = text.empty() ? "ReadFromDictionaryError" : "DecodeJsonError";
    return dictionary;
}

/// The decoded dictionary, or null; `inPlace` tells whether the main file holds what was read.
Dictionary* readArchive(std::string_view key, const std::string& path, bool& inPlace) {
    const char* fault = "ReadToDictionaryError";
    const Dictionary* envelope = plist::readDictionary(path);
    inPlace = true;
    if (Dictionary* dictionary = envelope ? openEnvelope(*envelope, key, fault) : nullptr) return dictionary;
    readFailed(fault);

    // The main file may be torn inside its string as well as around it. The copy is written first, so it may still
    // hold the last save, and a player started afresh would soon be saved over both. Whether the copy serves or not,
    // its failures are reported as well, so that a read that came back from it can be told from one that did not.
    const Dictionary* copy = readBackupEnvelope(path);
    if (!copy) return nullptr;
    Dictionary* recovered = openEnvelope(*copy, key, fault);
    // A main file that is no property list at all takes any copy that is one; a main file whose text failed takes only
    // a copy that reads.
    if (recovered || !envelope) inPlace = restoreFromBackup(path);
    return recovered ? recovered : readFailed(fault);
}

}  // namespace

bool ZTKeyedArchiver::archiveDictionarytoFile(const Dictionary* dictionary, std::string_view key,
                                              const std::string& path) {
    if (!dictionary || key.empty() || path.empty()) {
        logWarning("ZTKeyedArchiver::archiveDictionarytoFile param can't be NULL");
        return false;
    }
    const auto text = archiveToText(*dictionary, key);
    if (!text) {
        logWarning("Json encode error");
        return writeFailed("JsonEncodeError");
    }
    Dictionary envelope;
    envelope.setString(kZTKeyedArchiverKey, *text);
    const std::string bytes = plist::serialise(envelope);
    // Screens save whenever they refresh, and writing waits for the disk.
    const auto& files = shared<FileSystem>();
    if (files.readFile(path) == bytes && files.readFile(backupOf(path)) == bytes) return true;
    if (!FileSystem::writeFile(backupOf(path), bytes)) return writeFailed("SaveToFileError");
    return copyFile(backupOf(path), path) || writeFailed("CopyToFileError");
}

Dictionary* ZTKeyedArchiver::unarchiveFromFile(std::string_view key, const std::string& path, bool* ok, bool* inPlace) {
    const bool present = isPresent(path);
    bool held = false;
    Dictionary* dictionary = present ? readArchive(key, path, held) : nullptr;
    if (ok) *ok = dictionary || !present;
    if (inPlace) *inPlace = dictionary && held;
    return dictionary;
}

bool ZTKeyedArchiver::copyFile(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && copyFileBytes(from, to);
}

std::optional<std::string> ZTKeyedArchiver::archiveToText(const Dictionary& dictionary, std::string_view key) {
    auto json = ZTJSON().stringWithObject(ZTCoder::getEncodeDictionary(&dictionary));
    return json ? ZTEncryptRC4::encrypt(std::move(*json), key) : std::nullopt;
}

Dictionary* ZTKeyedArchiver::unarchiveFromText(std::string_view text, std::string_view key) {
    return ZTCoder::getDecodeDictionary(ZTJSON::dictionaryWithString(ZTEncryptRC4::decrypt(text, key).value_or("")));
}

}  // namespace zentar
