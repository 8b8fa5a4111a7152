/// Which of the three languages the game shows; decided on first use.
#pragma once

#include <string>
#include <string_view>

namespace zentar {

enum ZTLanguageType { kZTLanguageEnglish = 1, kZTLanguageChinese, kZTLanguageTraditionalChinese };

class ZTLanguageHelper {
public:
    static ZTLanguageType getCurrentLanguage();
    /// A new language empties the cache of texts.
    static void setCurrentLanguage(ZTLanguageType language);
    /// Simplified or traditional.
    static bool isChinese() { return getCurrentLanguage() != kZTLanguageEnglish; }
    /// The name of a picture that carries words: the stem, "_cn" or "_en", and the extension.
    static std::string localizedPicture(std::string_view stem, std::string_view extension = ".png");
};

}  // namespace zentar
