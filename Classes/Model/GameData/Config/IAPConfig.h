/// The table of what the store sells: coin packs for each discount tier, and the lives pack.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Shared.h"

enum IAPPriceLocale : int { IAPPriceLocaleYuan, IAPPriceLocaleUSD };
enum ZTIAPDiscount : int { ZTIAPDiscountNone, ZTIAPDiscountTier1, ZTIAPDiscountTier2 };

struct IAPProductCfg {
    /// 0 when there is none.
    float getPrice(IAPPriceLocale locale) const { return prices.contains(locale) ? prices.at(locale) : 0; }
    void setPrice(float price, IAPPriceLocale locale) { prices[locale] = price; }
    std::string getPriceString(IAPPriceLocale locale) const;

    std::string productId;
    std::string umengEventId;
    int rewardNumber = 0;
    /// The coins before the discount; 0 when there is none.
    int originRewardNumber = 0;
    bool isRemoveAds = false;
    bool isConsumeable = true;
    std::map<IAPPriceLocale, float> prices;
};

class IAPConfig {
public:
    IAPConfig();
    static IAPConfig& sharedIAPConfig() { return engine::shared<IAPConfig>(); }

    /// The coin packs tier by tier, then the lives.
    const std::vector<IAPProductCfg>& getAllProductCfgs() const { return m_all; }
    // Each is null when there is no such product.
    const IAPProductCfg* getProductCfg(std::string_view storeId) const;
    const IAPProductCfg* getCoinProductCfg(ZTIAPDiscount tier, int index) const;
    const IAPProductCfg* getLiveProductCfg(int index) const;

private:
    /// A stretch of all the products.
    struct List {
        int first = 0;
        int count = 0;
    };

    const IAPProductCfg* inList(List list, int index) const;

    std::vector<IAPProductCfg> m_all;
    std::array<List, 3> m_coins;
    List m_lives;
};
