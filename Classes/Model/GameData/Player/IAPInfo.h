/// The saved record of purchases, by which each is granted once, and of the last timed discount.
#pragma once

#include "Model/GameData/Player/IAPProduct.h"
#include "ZTKit/Date/ZTDate.h"

/// A product without a transaction id is never recorded.
class IAPInfo final : public zentar::ZTCoding {
public:
    // Purchases are told apart by transaction id, not by product id: one product bought twice,
    // under ids T1 and T2, makes two entries.
    void addPurchasedProduct(IAPProduct* product) { add(m_purchasedProducts, product); }
    void removePurchasedProduct(const IAPProduct* product) { m_purchasedProducts.remove(transactionOf(product)); }
    bool isAlreadyGivenReward(const IAPProduct* product) const {
        return m_purchasedProducts.contains(transactionOf(product));
    }
    void addReadyForVerifyProduct(IAPProduct* product) { add(m_readyForVerifyProducts, product); }
    void removeReadyForVerifyProduct(const IAPProduct* product) {
        m_readyForVerifyProducts.remove(transactionOf(product));
    }

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

    /// None while no discount has ended.
    const std::optional<zentar::ZTDate>& getLastEndDiscountDate() const { return m_lastEndDiscountDate; }
    void setLastEndDiscountDate(std::optional<zentar::ZTDate> date) { m_lastEndDiscountDate = std::move(date); }
    ZTIAPDiscount getLastDiscount() const { return m_lastDiscount; }
    void setLastDiscount(ZTIAPDiscount tier) { m_lastDiscount = tier; }

private:
    // Gives the empty string for null, so add ignores a null product, and the lookups and removals
    // ask for a key that add never stores.
    static std::string transactionOf(const IAPProduct* product) {
        return product ? product->getPurchasedInfo().transactionId : "";
    }
    static void add(engine::Dictionary& products, IAPProduct* product);

    std::optional<zentar::ZTDate> m_lastEndDiscountDate;
    // Written on each save, unlike the date and the two tables, which are left out when empty.
    ZTIAPDiscount m_lastDiscount = ZTIAPDiscountNone;
    // Both tables map a transaction id to its IAPProduct and are independent: recording a purchase
    // does not take the product out of this one, which needs removeReadyForVerifyProduct.
    engine::Dictionary m_readyForVerifyProducts;
    engine::Dictionary m_purchasedProducts;
};
