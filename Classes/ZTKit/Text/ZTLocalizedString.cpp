#include "ZTKit/Text/ZTLocalizedString.h"

#include "ZTKit/Text/ZTLanguageHelper.h"
#include "engine/services/PropertyList.h"

using namespace engine;

namespace zentar {

std::string ZTLocalizedString::getLocalizedString(std::string_view key, std::string_view table) {
    auto& self = sharedInstance();
    const auto cached = self.m_tables.find(table);
    const Table* texts = cached != self.m_tables.end() ? &cached->second : self.loadLocalziedStringFile(table);
    if (!texts) return {};
    const auto text = texts->find(key);
    return text == texts->end() ? std::string() : text->second;
}

std::string ZTLocalizedString::textOfCurrentLanguage(const Dictionary& columns) {
    switch (ZTLanguageHelper::getCurrentLanguage()) {
        case kZTLanguageChinese: return columns.getString("Zh");
        case kZTLanguageTraditionalChinese: return columns.getString("Zht", columns.getString("Zh"));
        default: return columns.getString("En");
    }
}

const ZTLocalizedString::Table* ZTLocalizedString::loadLocalziedStringFile(std::string_view path) {
    const Dictionary* root = plist::readDictionary(path);
    if (!root) return nullptr;
    Table texts;
    for (const auto& [key, value] : *root)
        if (const auto* columns = dynamic_cast<const Dictionary*>(value.get()))
            texts[key] = textOfCurrentLanguage(*columns);
    return &(m_tables[std::string(path)] = std::move(texts));
}

}  // namespace zentar
