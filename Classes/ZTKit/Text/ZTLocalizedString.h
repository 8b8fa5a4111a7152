/// The texts of the current language, by key, from tables that are read on first use.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Dictionary.h"
#include "engine/core/Shared.h"

namespace zentar {

inline constexpr std::string_view kZTLocalizedDefaultPlist = "Text/ZTLocalizedText.plist";

class ZTLocalizedString {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    static ZTLocalizedString& sharedInstance() { return engine::shared<ZTLocalizedString>(); }

    /// Empty when the table, the key or its text in this language is missing.
    static std::string getLocalizedString(std::string_view key, std::string_view table = kZTLocalizedDefaultPlist);
    /// The text of the current language among the columns "En", "Zh" and "Zht", the last falling back to "Zh".
    static std::string textOfCurrentLanguage(const engine::Dictionary& columns);

    /// Null when it cannot be read.
    const Table* loadLocalziedStringFile(std::string_view path);
    void releaseCacheData() { m_tables.clear(); }
    static void releaseCache() { sharedInstance().releaseCacheData(); }

private:
    std::map<std::string, Table, std::less<>> m_tables;
};

}  // namespace zentar
