// Texts in each language, and the language chosen at first use.
#include "ZTKit/Text/ZTLanguageHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/services/SystemLanguage.h"
#include "tests/support/JavaTest.h"
#include "tests/support/Json.h"

using namespace engine;
using namespace zentar;

namespace {

using LocalizedText = JavaTest;

TEST_F(LocalizedText, OnlyTraditionalChineseFallsBack) {
    writeAsset(std::string(kZTLocalizedDefaultPlist), plist::serialise(*fromJson(R"({
        "all": {"En": "sea", "Zh": "绿", "Zht": "綠"}, "simple": {"Zh": "海"}, "english": {"En": "tide"}, "odd": "x"})")));
    // Each expected text joins five lookups: "all", "simple", "english", "odd", and "all" from a
    // file that does not exist. Traditional Chinese takes the Zh text of "simple" because there is
    // no Zht. No other gap is filled, so English has nothing for "simple" and neither Chinese has
    // anything for "english". An entry that is not a table gives an empty text, and so does the
    // absent file.
    const std::pair<ZTLanguageType, const char*> cases[] = {{kZTLanguageEnglish, "sea,,tide,,"},
                                                            {kZTLanguageChinese, "绿,海,,,"},
                                                            {kZTLanguageTraditionalChinese, "綠,海,,,"}};
    for (const auto& [language, texts] : cases) {
        ZTLanguageHelper::setCurrentLanguage(language);
        EXPECT_EQ(ZTLocalizedString::getLocalizedString("all") + "," + ZTLocalizedString::getLocalizedString("simple") +
                      "," + ZTLocalizedString::getLocalizedString("english") + "," +
                      ZTLocalizedString::getLocalizedString("odd") + "," +
                      ZTLocalizedString::getLocalizedString("all", "absent.plist"),
                  texts);
    }
}

TEST_F(LocalizedText, TheLanguageIsTheDevicesAtFirstUse) {
    // Tags may use an underscore or a hyphen and carry an encoding; a language without texts of
    // its own, such as French, gets English.
    for (const auto& [tag, language] : {std::pair("fr_FR", kZTLanguageEnglish),
                                        {"zh_CN.UTF-8", kZTLanguageChinese},
                                        {"zh-TW", kZTLanguageTraditionalChinese}}) {
        // The language is fixed when it is first asked for, so each tag needs a restarted engine
        // and has to be set before getCurrentLanguage is called. The old Java side goes before the
        // restart, and the new one starts after it.
        m_java.reset();
        restart();
        setSystemLanguage(languageFromTag(tag));
        startJava();
        EXPECT_EQ(ZTLanguageHelper::getCurrentLanguage(), language) << tag;
    }
}

}  // namespace
