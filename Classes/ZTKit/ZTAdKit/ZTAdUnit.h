/// One of the maker's games, as the featured-games list describes it.
#pragma once

#include "ZTKit/ZTAdKit/ZTPointWallUnit.h"

namespace zentar {

enum class ZTAdType { Featured, PointWall };

/// The kind of a game.
using ZTAdAppType = int;
/// This game's own kind.
inline constexpr ZTAdAppType kAppType = 1;
/// Coins for each unit of price.
inline constexpr float kPointWallRate = 20;

class ZTAdUnit final : public ZTPointWallUnit {
public:
    static ZTAdUnit* create() { return engine::make<ZTAdUnit>(); }
    /// From one game of the server's reply.
    static ZTAdUnit* create(const engine::Dictionary& game);
    /// A copy, but for the descriptions.
    static ZTAdUnit* create(const ZTAdUnit& unit);

    /// Whether the id is a plain package name, and so safe in a file name or a store address.
    bool hasPlainAppID() const;
    bool isThisGame() const;
    bool isInstalled() const;
    /// Where the icon is kept; empty when there is nowhere to keep it.
    std::string getIconFile() const;

    int getIconVersion() const { return m_iconVersion; }
    void setIconVersion(int value) { m_iconVersion = value; }
    const std::string& getAppUrl() const { return m_appUrl; }
    void setAppUrl(std::string value) { m_appUrl = std::move(value); }
    const std::string& getPublisherID() const { return m_publisherID; }
    void setPublisherID(std::string value) { m_publisherID = std::move(value); }
    float getPrice() const { return m_price; }
    void setPrice(float value) { m_price = value; }
    ZTAdType getAdType() const { return m_adType; }
    void setAdType(ZTAdType value) { m_adType = value; }
    ZTAdAppType getAppType() const { return m_appType; }
    void setAppType(ZTAdAppType value) { m_appType = value; }
    bool isNew() const { return m_isNew; }
    void setIsNew(bool value) { m_isNew = value; }
    bool isOnlyChinese() const { return m_isOnlyChinese; }
    void setIsOnlyChinese(bool value) { m_isOnlyChinese = value; }

    void encodeWithCoder(ZTCoder& coder) const override;
    void initWithCoder(const ZTCoder& coder) override;

private:
    int m_iconVersion = 1;
    std::string m_appUrl;
    std::string m_publisherID;
    float m_price = 0;
    ZTAdType m_adType = ZTAdType::Featured;
    ZTAdAppType m_appType = 0;
    bool m_isNew = false;
    bool m_isOnlyChinese = false;
};

}  // namespace zentar
