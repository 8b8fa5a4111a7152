/// The table of what the store sells: coin packs for each discount tier, and the lives pack.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Shared.h"

enum IAPPriceLocale : int { IAPPriceLocaleYuan, IAPPriceLocaleUSD };
enum ZTIAPDiscount : int { ZTIAPDiscountNone, ZTIAPDiscountTier1, ZTIAPDiscountTier2 };

class IAPProductCfg {
public:
    const std::string& getProductId() const { return m_productId; }
    void setProductId(std::string id) { m_productId = std::move(id); }
    int getRewardNumber() const { return m_rewardNumber; }
    void setRewardNumber(int reward) { m_rewardNumber = reward; }
    /// The coins before the discount; 0 when there is none.
    int getOriginRewardNumber() const { return m_originRewardNumber; }
    void setOriginRewardNumber(int reward) { m_originRewardNumber = reward; }
    const std::string& getUmengEventId() const { return m_umengEventId; }
    void setUmengEventId(std::string id) { m_umengEventId = std::move(id); }
    bool getIsConsumeable() const { return m_isConsumeable; }
    void setIsConsumeable(bool consumable) { m_isConsumeable = consumable; }
    bool getIsRemoveAds() const { return m_isRemoveAds; }
    void setIsRemoveAds(bool removesAds) { m_isRemoveAds = removesAds; }

    /// 0 when there is none.
    float getPrice(IAPPriceLocale locale) const { return m_prices.contains(locale) ? m_prices.at(locale) : 0; }
    void setPrice(float price, IAPPriceLocale locale) { m_prices[locale] = price; }
    std::string getPriceString(IAPPriceLocale locale) const;

private:
    std::string m_productId;
    int m_rewardNumber = 0;
    int m_originRewardNumber = 0;
    std::string m_umengEventId;
    bool m_isConsumeable = true;
    bool m_isRemoveAds = false;
    std::map<IAPPriceLocale, float> m_prices;
};

class IAPConfig {
public:
    /// A stretch of all the products.
    struct List {
        int first = 0;
        int count = 0;
    };
    /// The products by what they sell.
    struct ProductCfgDic {
        /// By discount tier.
        std::array<List, 3> coins;
        List lives;
    };

    IAPConfig();
    static IAPConfig& sharedIAPConfig() { return engine::shared<IAPConfig>(); }
    /// A consumable product, priced in dollars.
    static IAPProductCfg createProductCfg(std::string id, std::string eventId, int reward, float usdPrice,
                                          int originReward, bool removeAds);

    const ProductCfgDic& getproductCfgDic() const { return m_productCfgDic; }
    /// The coin packs tier by tier, then the lives.
    const std::vector<IAPProductCfg>& getAllProductCfgs() const { return m_all; }
    // Each is null when there is no such product.
    const IAPProductCfg* getProductCfg(std::string_view storeId) const;
    const IAPProductCfg* getCoinProductCfg(ZTIAPDiscount tier, int index) const;
    const IAPProductCfg* getLiveProductCfg(int index) const;

private:
    const IAPProductCfg* inList(List list, int index) const;

    ProductCfgDic m_productCfgDic;
    std::vector<IAPProductCfg> m_all;
};
