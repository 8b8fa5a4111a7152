/// Something the store sells, with the store's own price text and, once it is bought, the transaction.
#pragma once

#include "Model/GameData/Config/IAPConfig.h"
#include "ZTKit/Data/ZTCoder.h"

struct IAPPurchasedInfo final : zentar::ZTCoding {
    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

    std::string receiptData;
    std::string transactionId;
};

class IAPProduct final : public engine::Object, public zentar::ZTCoding {
public:
    static IAPProduct* create(const IAPProductCfg* cfg = nullptr);
    /// Without the transaction.
    IAPProduct* copyProduct() const;

    const std::string& getProductId() const { return m_productId; }
    /// Looked up by the id when none was set; null for an id that is not in the table.
    const IAPProductCfg* getProductCfg() const;
    void setProductCfg(const IAPProductCfg* cfg);
    /// The store's text once it has come, else the price in dollars.
    std::string getPrice() const;
    void setLocalizedPrice(std::string price) { m_localizedPrice = std::move(price); }
    std::string getUmengEventId() const { return getProductCfg() ? getProductCfg()->getUmengEventId() : ""; }
    int getRewardNumber() const { return getProductCfg() ? getProductCfg()->getRewardNumber() : 0; }
    bool getIsConsumable() const { return getProductCfg() && getProductCfg()->getIsConsumeable(); }
    /// The transaction that bought it.
    const IAPPurchasedInfo& getPurchasedInfo() const { return m_purchasedInfo; }
    void setPurchasedInfo(IAPPurchasedInfo info) { m_purchasedInfo = std::move(info); }

    void encodeWithCoder(zentar::ZTCoder& coder) const override;
    void initWithCoder(const zentar::ZTCoder& coder) override;

private:
    std::string m_productId;
    std::optional<std::string> m_localizedPrice;
    const IAPProductCfg* m_cfg = nullptr;
    IAPPurchasedInfo m_purchasedInfo;
};
