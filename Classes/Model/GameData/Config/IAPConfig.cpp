/*
 * Builds the list of store products from the android table of `GameConfig` and answers look-ups by
 * store id, coin tier or lives pack. The constructor puts all the products into one vector and
 * records each group as a start and a count, which `inList` later turns back into a product. The
 * table is read just once, so `GameConfig` must hold its products before this object is built.
 */
#include "Model/GameData/Config/IAPConfig.h"

#include "Model/GameData/Config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine_extension/Utilities/KeyPath.h"

using namespace engine;

IAPProductCfg IAPConfig::createProductCfg(std::string id, std::string eventId, int reward, float usdPrice,
                                          int originReward, bool removeAds) {
    IAPProductCfg cfg;
    cfg.setProductId(std::move(id));
    cfg.setUmengEventId(std::move(eventId));
    cfg.setRewardNumber(reward);
    cfg.setOriginRewardNumber(originReward);
    cfg.setIsRemoveAds(removeAds);
    // No yuan price is set, so `getPrice` gives 0 for that locale.
    cfg.setPrice(usdPrice, IAPPriceLocaleUSD);
    return cfg;
}

std::string IAPProductCfg::getPriceString(IAPPriceLocale locale) const {
    // Any locale but dollars prints with the yuan sign; a price that was not set prints as 0.00.
    return locale == IAPPriceLocaleUSD ? format("$%.2f", getPrice(locale)) : format("¥%.2f", getPrice(locale));
}

IAPConfig::IAPConfig() {
    const Dictionary* table = GameConfig::sharedInstance().getIAPProductCfg_android();
    if (!table) return;
    const auto readList = [&](const std::string& path) {
        // Positions are kept instead of pointers because the vector may move its elements as it
        // grows. If the first list has 6 rows and the second 5, they become {0, 6} and {6, 5}. A
        // path without an array falls back to an empty one and gives a count of 0.
        const int first = static_cast<int>(m_all.size());
        for (const Dictionary* row : arrayAtPath(*table, path, Array::create())->all<Dictionary>())
            m_all.push_back(createProductCfg(row->getString("ProductID"), row->getString("UmengEventID"),
                                             row->getInt("RewardNumber"), row->getFloat("USDPrice"),
                                             row->getInt("OriginRewardNumber"), row->getBool("RemoveAds")));
        return List{first, static_cast<int>(m_all.size()) - first};
    };
    m_productCfgDic.coins[ZTIAPDiscountNone] = readList("Coins.Discount_0");
    m_productCfgDic.coins[ZTIAPDiscountTier1] = readList("Coins.Discount_1");
    m_productCfgDic.coins[ZTIAPDiscountTier2] = readList("Coins.Discount_2");
    m_productCfgDic.lives = readList("lives");
}

const IAPProductCfg* IAPConfig::getProductCfg(std::string_view storeId) const {
    // An empty id finds nothing, even if a row has an empty id.
    for (const IAPProductCfg& cfg : m_all)
        if (!storeId.empty() && cfg.getProductId() == storeId) return &cfg;
    return nullptr;
}

const IAPProductCfg* IAPConfig::getCoinProductCfg(ZTIAPDiscount tier, int index) const {
    const auto& coins = getproductCfgDic().coins;
    // The cast makes a negative tier huge, so one comparison covers both ends; a tier out of range
    // gets an empty list.
    const List list = static_cast<std::size_t>(tier) < coins.size() ? coins[tier] : List{};
    check(list.count > 0, "getCoinProduct: the discount tier has no coin packs");
    return inList(list, index);
}

const IAPProductCfg* IAPConfig::getLiveProductCfg(int index) const {
    const List lives = getproductCfgDic().lives;
    check(lives.count > 0, "getLiveProduct: there is no lives pack");
    return inList(lives, index);
}

const IAPProductCfg* IAPConfig::inList(List list, int index) const {
    // The index counts within the list: for {6, 5}, index 2 is `m_all[8]`, and index 5 gives null
    // instead of running into the next group.
    return index >= 0 && index < list.count ? &m_all[list.first + index] : nullptr;
}
