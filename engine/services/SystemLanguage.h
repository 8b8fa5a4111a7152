/// The language of the device: what the environment says, unless the host has set another.
#pragma once

#include <string_view>

namespace engine {

enum class SystemLanguage { English, SimplifiedChinese, TraditionalChinese };

/// From a tag or a locale name such as "zh-TW" or "zh_CN.UTF-8". Every language but Chinese counts as English.
SystemLanguage languageFromTag(std::string_view tag);

SystemLanguage systemLanguage();
void setSystemLanguage(SystemLanguage language);

}  // namespace engine
