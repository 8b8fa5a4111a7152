/*
 * Makes a product object for each row of the product table and passes purchases and price requests
 * to the platform. Lookups take a row from IAPConfig and let productOf find its object. The
 * request flag set here is cleared by IAPCallback when an answer comes.
 */
#include "IAP/IAPHelper.h"

#include "IAP/IAPCallback.h"
#include "IAP/IAPDiscountHelper.h"
#include "Model/GameData/Player/IAPProduct.h"
#include "ZTKit/Platform/Bridge/ZTJniHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace zentar;

const std::vector<RefPtr<IAPProduct>>& IAPHelper::getAllProducts() {
    if (m_products.empty())
        for (const IAPProductCfg& cfg : IAPConfig::sharedIAPConfig().getAllProductCfgs())
            m_products.emplace_back(IAPProduct::create(&cfg));
    return m_products;
}

IAPProduct* IAPHelper::getProduct(std::string_view storeId) {
    return productOf(IAPConfig::sharedIAPConfig().getProductCfg(storeId));
}

IAPProduct* IAPHelper::getCoinProduct(int index) {
    // The question about the discount may itself start one, so this lookup can change the purchase
    // record.
    return productOf(IAPConfig::sharedIAPConfig().getCoinProductCfg(IAPDiscountHelper::getCurrentDiscount(), index));
}

IAPProduct* IAPHelper::getLiveProduct(int index) {
    return productOf(IAPConfig::sharedIAPConfig().getLiveProductCfg(index));
}

void IAPHelper::requestAllLocalizedPrice() {
    // Tests and sets the flag in one step; a second call before the answer stops here.
    if (std::exchange(m_isRequestingLocalizedPrice, true)) return;

    std::vector<std::string> storeIds;
    for (const IAPProduct* product : getAllProducts())
        if (!product->getProductId().empty()) storeIds.push_back(product->getProductId());
    ZTJniRequestLocalizedPrice(storeIds);
}

void IAPHelper::purchaseProduct(IAPProduct* product) {
    if (!product) return;
    log("IAPHelper::purchaseProduct: %s", product->getProductId().c_str());

    const IAPProductCfg* cfg = product->getProductCfg();
    // A product without a store id never reaches the store; listeners hear of it through the same
    // notification as other failed purchases.
    if (!cfg || cfg->getProductId().empty())
        return IAPCallback::purchaseProductFailed(product, ZTLocalizedString::getLocalizedString("InvalidProduct"),
                                                  IAPErrorCodeInvalidProduct);
    ZTJniPurchaseProduct(cfg->getProductId());
}

IAPProduct* IAPHelper::productOf(const IAPProductCfg* cfg) {
    if (!cfg) return nullptr;
    // Rows are compared by address, so a copy of a row finds nothing.
    for (IAPProduct* product : getAllProducts())
        if (product->getProductCfg() == cfg) return product;
    return nullptr;
}
