/// The store: the products on sale, their local prices, and the start of a purchase.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "IAP/IAPNotifications.h"
#include "engine/core/Object.h"
#include "engine/core/Shared.h"

class IAPProduct;
class IAPProductCfg;

class IAPHelper {
public:
    static IAPHelper& sharedIAPHelper() { return engine::shared<IAPHelper>(); }

    /// One for each row of the product table, in its order.
    const std::vector<engine::RefPtr<IAPProduct>>& getAllProducts();
    // Each gives null when there is no such product.
    IAPProduct* getProduct(std::string_view storeId);
    /// From the packs of the current discount.
    IAPProduct* getCoinProduct(int index);
    /// The first is the five-lives pack.
    IAPProduct* getLiveProduct(int index);

    /// Does nothing while a request is running. The answer comes as a notification.
    void requestAllLocalizedPrice();
    bool getDidUpdateLocalizedPrice() const { return m_didUpdateLocalizedPrice; }
    /// Returns at once; the outcome comes as a notification.
    void purchaseProduct(IAPProduct* product);
    /// Every product is used up when bought, so there is nothing to restore.
    void restorePurchased() {}

    /// Whether a purchase is confirmed in the platform's own message box.
    bool getIsUseSystemPurchaseUI() const { return true; }
    /// Where the shop was opened, for analytics; empty until one is.
    const std::string& getFrom() const { return m_from; }
    void setFrom(std::string_view from) { m_from = from; }

private:
    friend class IAPCallback;

    IAPProduct* productOf(const IAPProductCfg* cfg);

    std::vector<engine::RefPtr<IAPProduct>> m_products;
    std::string m_from;
    bool m_didUpdateLocalizedPrice = false;
    bool m_isRequestingLocalizedPrice = false;
};
