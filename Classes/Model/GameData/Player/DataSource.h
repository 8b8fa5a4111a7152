/// The owner of all that the player keeps between runs: it reads the save file on first use, and writes it when asked.
#pragma once

#include "Model/GameData/Player/AppInfo.h"
#include "Model/GameData/Player/AppSetting.h"
#include "Model/GameData/Player/GameUser.h"
#include "Model/GameData/Player/IAPInfo.h"
#include "engine/core/Shared.h"

class DataSource {
public:
    DataSource();
    static DataSource& sharedDataSource() { return engine::shared<DataSource>(); }
    /// Does nothing before the records have been loaded, nor while they are being.
    static void saveDataSource();
    void save() const;

    AppInfo& getAppInfo() { return m_appInfo; }
    AppSetting& getAppSetting() { return m_appSetting; }
    GameUser& getGameUser() { return m_gameUser; }
    IAPInfo& getIAPInfo() { return m_iapInfo; }

    /// The save file's top-level dictionary, coded.
    engine::Dictionary* encode() const;

private:
    static const engine::Dictionary* readSaveFile();
    /// Calls `visit(key, record)` for each of the four.
    template <class Self, class Visit>
    static void forEachRecord(Self& source, const Visit& visit);

    AppInfo m_appInfo;
    AppSetting m_appSetting;
    GameUser m_gameUser;
    IAPInfo m_iapInfo;
};

inline GameUser& gameUser() {
    return DataSource::sharedDataSource().getGameUser();
}
inline AppInfo& appInfo() {
    return DataSource::sharedDataSource().getAppInfo();
}
inline AppSetting& appSetting() {
    return DataSource::sharedDataSource().getAppSetting();
}
