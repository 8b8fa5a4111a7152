/// An advertised app, and the coins ("points") that installing it earns.
#pragma once

#include <string>

#include "ZTKit/Data/ZTCoder.h"

namespace zentar {

/// A text that is not known is empty.
class ZTPointWallUnit : public engine::Object, public ZTCoding {
public:
    const std::string& getAppID() const { return m_appID; }
    void setAppID(std::string value) { m_appID = std::move(value); }
    const std::string& getAppBundleID() const { return m_appBundleID; }
    void setAppBundleID(std::string value) { m_appBundleID = std::move(value); }
    const std::string& getAppUrlScheme() const { return m_appUrlScheme; }
    void setAppUrlScheme(std::string value) { m_appUrlScheme = std::move(value); }
    const std::string& getAppNameEn() const { return m_appNameEn; }
    void setAppNameEn(std::string value) { m_appNameEn = std::move(value); }
    const std::string& getAppNameZh() const { return m_appNameZh; }
    void setAppNameZh(std::string value) { m_appNameZh = std::move(value); }
    const std::string& getAppDescriptionEn() const { return m_appDescriptionEn; }
    void setAppDescriptionEn(std::string value) { m_appDescriptionEn = std::move(value); }
    const std::string& getAppDescriptionZh() const { return m_appDescriptionZh; }
    void setAppDescriptionZh(std::string value) { m_appDescriptionZh = std::move(value); }
    const std::string& getIconUrl() const { return m_iconUrl; }
    void setIconUrl(std::string value) { m_iconUrl = std::move(value); }
    float getPoints() const { return m_points; }
    void setPoints(float value) { m_points = value; }

    void encodeWithCoder(ZTCoder& coder) const override;
    void initWithCoder(const ZTCoder& coder) override;

protected:
    static void encodeIfKnown(ZTCoder& coder, const std::string& text, ZTCoder::Key key);

private:
    std::string m_appID;
    std::string m_appBundleID;
    std::string m_appUrlScheme;
    std::string m_appNameEn;
    std::string m_appNameZh;
    std::string m_appDescriptionEn;
    std::string m_appDescriptionZh;
    std::string m_iconUrl;
    float m_points = 0;
};

}  // namespace zentar
