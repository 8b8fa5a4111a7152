#include "Model/GameData/Player/DataSource.h"

#include "BuildSettings.h"
#include "ZTKit/Data/ZTKeyedArchiver.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "engine/services/FileSystem.h"

using namespace engine;
using namespace zentar;

namespace {

std::string savePath() {
    return shared<FileSystem>().getWritablePath() + "userdata.bin";
}

std::string backupPath() {
    return shared<FileSystem>().getWritablePath() + "userdatabk.bin";
}

void reportLoss(std::string_view what) {
    ZTUmengHelper::event("ZTKeyedArchiverException", {{"ReadUserDataException", what}});
}

}  // namespace

/// In the order of the save file.
template <class Self, class Visit>
void DataSource::forEachRecord(Self& source, const Visit& visit) {
    visit("appInfo", source.m_appInfo);
    visit("appSetting", source.m_appSetting);
    visit("gameUser", source.m_gameUser);
    visit("iapInfo", source.m_iapInfo);
}

DataSource::DataSource() {
    if (const Dictionary* saved = readSaveFile()) {
        forEachRecord(*this, [saved](std::string_view key, ZTCoding& record) {
            if (const auto* coder = saved->get<ZTCoder>(key)) record.initWithCoder(*coder);
        });
    }
    m_appInfo.updateVersion();
}

/// The backup is refreshed here, from a save that read well, and is read only when there is a save that does not.
const Dictionary* DataSource::readSaveFile() {
    bool ok = false;
    bool inPlace = false;
    if (const Dictionary* saved = ZTKeyedArchiver::unarchiveFromFile(kSaveKey, savePath(), &ok, &inPlace)) {
        // A save that came from its copy, which could not be put back, leaves the damaged file where it was.
        if (inPlace) ZTKeyedArchiver::copyFile(savePath(), backupPath());
        return saved;
    }
    if (ok) return nullptr;

    const Dictionary* backup = ZTKeyedArchiver::unarchiveFromFile(kSaveKey, backupPath(), &ok);
    if (!ok) reportLoss("LoadBackupUserDataError");
    if (!backup) reportLoss("LoadUserDataError");
    return backup;
}

void DataSource::saveDataSource() {
    if (const auto* source = sharedIfCreated<DataSource>()) source->save();
}

void DataSource::save() const {
    ZTKeyedArchiver::archiveDictionarytoFile(encode(), kSaveKey, savePath());
}

Dictionary* DataSource::encode() const {
    ZTCoder coder;
    forEachRecord(*this,
                  [&coder](std::string_view key, const ZTCoding& record) { coder.encodeObjectForKey(&record, key); });
    return coder.getEncodeDic();
}
