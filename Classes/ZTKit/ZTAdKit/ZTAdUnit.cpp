#include "ZTKit/ZTAdKit/ZTAdUnit.h"

#include <algorithm>

#include "BuildSettings.h"
#include "ZTKit/Platform/Bridge/ZTJniHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;

namespace zentar {
namespace {

constexpr double kHighestPrice = 10;
constexpr std::size_t kLongestAppID = 200;
/// No layout of the featured-game dialog shows more of a name, however narrow its letters.
constexpr std::size_t kLongestAppName = 100;
/// For the texts that are kept but never shown: addresses, and the ids that other stores give the game.
constexpr std::size_t kLongestKeptText = 2048;

bool isPackageCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

/// The reply is not trusted with the length of a name: one too long to be shown is cut, at a whole character.
std::string nameIn(const Dictionary& game, const char* member) {
    std::string name = game.getString(member);
    if (name.size() <= kLongestAppName) return name;
    std::u32string characters = decodeUtf8(name);
    if (characters.size() <= kLongestAppName) return name;
    logWarning("featured game: its %s of %zu bytes is cut to %zu characters", member, name.size(), kLongestAppName);
    characters.resize(kLongestAppName);
    return encodeUtf8(characters);
}

/// Nor with any other text, which is dropped when it is longer than a sound one could be.
std::string textIn(const Dictionary& game, const char* member) {
    std::string text = game.getString(member);
    if (text.size() <= kLongestKeptText) return text;
    logWarning("featured game: its %s of %zu bytes is dropped", member, text.size());
    return {};
}

}  // namespace

ZTAdUnit* ZTAdUnit::create(const Dictionary& game) {
    ZTAdUnit* unit = create();
    unit->setAppID(textIn(game, "AppID"));
    unit->setAppBundleID(textIn(game, "BundleID"));
    unit->setAppNameEn(nameIn(game, "Name"));
    unit->setAppNameZh(nameIn(game, "NameZh"));
    unit->setIconVersion(game.getInt("IconVersion"));
    unit->setIconUrl(textIn(game, "IconUrl"));
    unit->setAppUrl(textIn(game, "AppUrl"));
    unit->setAppUrlScheme(textIn(game, "UrlScheme"));
    unit->setPublisherID(textIn(game, "PublisherID"));
    unit->setAppType(game.getInt("AppType"));
    unit->setIsNew(game.getString("IsNew") == "1");
    unit->setIsOnlyChinese(game.getString("IsOnlyChinese") == "1");

    const double price = parseDouble(game.getString("Price"));
    unit->setPrice(price > 0 ? static_cast<float>(std::min(price, kHighestPrice)) : 0);
    unit->setPoints(unit->getPrice() * kPointWallRate);
    return unit;
}

ZTAdUnit* ZTAdUnit::create(const ZTAdUnit& unit) {
    ZTCoder fields;
    unit.encodeWithCoder(fields);
    ZTAdUnit* copy = create();
    copy->initWithCoder(fields);
    copy->setAppDescriptionEn({});
    copy->setAppDescriptionZh({});
    return copy;
}

bool ZTAdUnit::hasPlainAppID() const {
    const std::string& id = getAppID();
    const bool hasEmptySegment = ("." + id + ".").find("..") != std::string::npos;
    return id.size() <= kLongestAppID && !hasEmptySegment && std::all_of(id.begin(), id.end(), isPackageCharacter);
}

bool ZTAdUnit::isThisGame() const {
    return !getAppID().empty() && getAppID() == kStoreAppID;
}

bool ZTAdUnit::isInstalled() const {
    return ZTJniIsInstalledApp(getAppID());
}

std::string ZTAdUnit::getIconFile() const {
    const std::string folder = ZTJniGetZTAdKitFolderPath().value_or("");
    if (folder.empty() || !hasPlainAppID()) return {};
    return format("%s/%s_%d.png", folder.c_str(), getAppID().c_str(), m_iconVersion);
}

void ZTAdUnit::encodeWithCoder(ZTCoder& coder) const {
    ZTPointWallUnit::encodeWithCoder(coder);
    coder.encodeIntForKey(m_iconVersion, "iconVersion");
    encodeIfKnown(coder, m_appUrl, "appUrl");
    encodeIfKnown(coder, m_publisherID, "publisherID");
    coder.encodeFloatForKey(m_price, "price");
    coder.encodeIntForKey(static_cast<int>(m_adType), "adType");
    coder.encodeIntForKey(m_appType, "appType");
    coder.encodeBoolForKey(m_isNew, "isNew");
    coder.encodeBoolForKey(m_isOnlyChinese, "isOnlyChinese");
}

void ZTAdUnit::initWithCoder(const ZTCoder& coder) {
    ZTPointWallUnit::initWithCoder(coder);
    m_iconVersion = coder.decodeIntForKey("iconVersion", 1);
    m_appUrl = coder.decodeStringForKey("appUrl");
    m_publisherID = coder.decodeStringForKey("publisherID");
    m_price = coder.decodeFloatForKey("price");
    m_adType = static_cast<ZTAdType>(coder.decodeIntForKey("adType"));
    m_appType = coder.decodeIntForKey("appType");
    m_isNew = coder.decodeBoolForKey("isNew");
    m_isOnlyChinese = coder.decodeBoolForKey("isOnlyChinese");
}

}  // namespace zentar
