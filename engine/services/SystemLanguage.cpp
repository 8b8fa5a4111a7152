/*
 * Works out the language from the locale variables and keeps it in a shared value, which
 * setSystemLanguage overwrites.
 */
#include "engine/services/SystemLanguage.h"

#include <cstdlib>

#include "engine/core/Shared.h"

namespace engine {
namespace {

SystemLanguage languageOfEnvironment() {
    // In POSIX order of precedence; a variable set to empty counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return languageFromTag(value);
    return SystemLanguage::English;
}

struct CurrentLanguage {
    SystemLanguage value = languageOfEnvironment();
};

}  // namespace

SystemLanguage languageFromTag(std::string_view tag) {
    if (!tag.starts_with("zh")) return SystemLanguage::English;
    // Region or script decides: "zh_TW.UTF-8" contains TW, while "zh_CN.UTF-8" matches none of
    // these and falls through to simplified.
    for (const std::string_view traditional : {"TW", "HK", "MO", "Hant"})
        if (tag.find(traditional) != std::string_view::npos) return SystemLanguage::TraditionalChinese;
    return SystemLanguage::SimplifiedChinese;
}

SystemLanguage systemLanguage() {
    return shared<CurrentLanguage>().value;
}

void setSystemLanguage(SystemLanguage language) {
    shared<CurrentLanguage>().value = language;
}

}  // namespace engine
