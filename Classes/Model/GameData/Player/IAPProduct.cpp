/*
 * Ties a product to its configuration by a pointer or, failing that, by its id, so that a save
 * needs only the id and the transaction.
 */
#include "Model/GameData/Player/IAPProduct.h"

using namespace zentar;

void IAPPurchasedInfo::encodeWithCoder(ZTCoder& coder) const {
    if (!receiptData.empty()) coder.encodeStringForKey(receiptData, "receiptData");
    if (!transactionId.empty()) coder.encodeStringForKey(transactionId, "transactionId");
}

void IAPPurchasedInfo::initWithCoder(const ZTCoder& coder) {
    receiptData = coder.decodeStringForKey("receiptData");
    transactionId = coder.decodeStringForKey("transactionId");
}

IAPProduct* IAPProduct::create(const IAPProductCfg* cfg) {
    auto* product = engine::make<IAPProduct>();
    product->setProductCfg(cfg);
    return product;
}

IAPProduct* IAPProduct::copyProduct() const {
    // The id travels by way of the configuration, which is looked up here if the source was read
    // from a save.
    IAPProduct* copy = create(getProductCfg());
    copy->m_localizedPrice = m_localizedPrice;
    return copy;
}

const IAPProductCfg* IAPProduct::getProductCfg() const {
    return m_cfg ? m_cfg : IAPConfig::sharedIAPConfig().getProductCfg(m_productId);
}

void IAPProduct::setProductCfg(const IAPProductCfg* cfg) {
    m_cfg = cfg;
    m_productId = cfg ? cfg->getProductId() : "";
}

std::string IAPProduct::getPrice() const {
    return m_localizedPrice.value_or(getProductCfg() ? getProductCfg()->getPriceString(IAPPriceLocaleUSD) : "");
}

void IAPProduct::encodeWithCoder(ZTCoder& coder) const {
    coder.encodeStringForKey(m_productId, "productId");
    coder.encodeObjectForKey(&m_purchasedInfo, "purchasedInfo");
}

// Leaves m_cfg alone, and a pointer that is set wins over the id, so the decoded id decides only
// for a product created without a configuration, as in decodeProducts. The store's price text is
// not saved and has to be set again.
void IAPProduct::initWithCoder(const ZTCoder& coder) {
    m_productId = coder.decodeStringForKey("productId");
    if (const ZTCoder* info = coder.decodeObjectForKey("purchasedInfo")) m_purchasedInfo.initWithCoder(*info);
}
