#include "ZTKit/Text/ZTLanguageHelper.h"

#include "ZTKit/Platform/ZTGameCommon.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/core/Shared.h"
#include "engine/services/SystemLanguage.h"

using namespace engine;

namespace zentar {
namespace {

ZTLanguageType languageOfDevice() {
    if (systemLanguage() == SystemLanguage::English) return kZTLanguageEnglish;
    return ZTGameCommon::isTraditionalChineseLanguage() ? kZTLanguageTraditionalChinese : kZTLanguageChinese;
}

struct CurrentLanguage {
    ZTLanguageType value = languageOfDevice();
};

}  // namespace

ZTLanguageType ZTLanguageHelper::getCurrentLanguage() {
    return shared<CurrentLanguage>().value;
}

void ZTLanguageHelper::setCurrentLanguage(ZTLanguageType language) {
    if (std::exchange(shared<CurrentLanguage>().value, language) != language) ZTLocalizedString::releaseCache();
}

std::string ZTLanguageHelper::localizedPicture(std::string_view stem, std::string_view extension) {
    return std::string(stem).append(isChinese() ? "_cn" : "_en").append(extension);
}

}  // namespace zentar
