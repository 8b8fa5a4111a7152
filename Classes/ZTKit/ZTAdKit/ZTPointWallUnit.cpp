#include "ZTKit/ZTAdKit/ZTPointWallUnit.h"

namespace zentar {

void ZTPointWallUnit::encodeWithCoder(ZTCoder& coder) const {
    encodeIfKnown(coder, m_appID, "appID");
    encodeIfKnown(coder, m_appBundleID, "appBundleID");
    encodeIfKnown(coder, m_appUrlScheme, "appUrlScheme");
    encodeIfKnown(coder, m_appNameEn, "appNameEn");
    encodeIfKnown(coder, m_appNameZh, "appNameZh");
    encodeIfKnown(coder, m_appDescriptionEn, "appDescriptionEn");
    encodeIfKnown(coder, m_appDescriptionZh, "appDescriptionZh");
    encodeIfKnown(coder, m_iconUrl, "iconUrl");
    coder.encodeFloatForKey(m_points, "points");
}

void ZTPointWallUnit::initWithCoder(const ZTCoder& coder) {
    m_appID = coder.decodeStringForKey("appID");
    m_appBundleID = coder.decodeStringForKey("appBundleID");
    m_appUrlScheme = coder.decodeStringForKey("appUrlScheme");
    m_appNameEn = coder.decodeStringForKey("appNameEn");
    m_appNameZh = coder.decodeStringForKey("appNameZh");
    m_appDescriptionEn = coder.decodeStringForKey("appDescriptionEn");
    m_appDescriptionZh = coder.decodeStringForKey("appDescriptionZh");
    m_iconUrl = coder.decodeStringForKey("iconUrl");
    m_points = coder.decodeFloatForKey("points");
}

void ZTPointWallUnit::encodeIfKnown(ZTCoder& coder, const std::string& text, ZTCoder::Key key) {
    if (!text.empty()) coder.encodeStringForKey(text, key);
}

}  // namespace zentar
