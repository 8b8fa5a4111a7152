/*
 * Carries the store's answers into the player's data and on to the listeners. A completed
 * transaction is matched to a row of the product table, checked against the purchases already
 * rewarded, recorded, and handed to didPurchaseProduct, which grants lives or coins, saves and
 * posts. The answers about prices also reset the flag in IAPHelper that holds back a second
 * request. A failed purchase or restore leaves the player's data alone and posts a dictionary from
 * failureInfo.
 */
#include "IAP/IAPCallback.h"

#include "IAP/IAPHelper.h"
#include "Model/GameData/Player/DataSource.h"
#include "ZTKit/Platform/ZTGameCommon.h"
#include "ZTKit/Platform/ZTUmengHelper.h"
#include "ZTKit/Text/ZTLocalizedString.h"
#include "engine/core/Log.h"
#include "engine/core/Values.h"
#include "engine/services/NotificationCenter.h"

using namespace engine;
using namespace zentar;

namespace {

/// Whatever reward the table gives the pack.
constexpr int kLivesInPack = 5;
constexpr float kLivesPackWorthInCoins = 100;

// The place noted with setFrom is the event's key and the purchase its value; with no place noted,
// nothing is sent.
void reportToShop(std::string_view shop, std::string_view purchase) {
    const std::string& from = IAPHelper::sharedIAPHelper().getFrom();
    if (!from.empty()) ZTUmengHelper::event(shop, {{from, purchase}});
}

// Told by store id against the first lives row. If the table has no such row, the answer is false
// and the product is granted as coins.
bool isLivesPack(const IAPProductCfg& cfg) {
    const IAPProductCfg* pack = IAPConfig::sharedIAPConfig().getLiveProductCfg(0);
    return pack && pack->getProductId() == cfg.getProductId();
}

void grantLives(const IAPProductCfg& cfg) {
    gameUser().addTotalLives(kLivesInPack);
    ZTUmengHelper::pay(cfg.getPrice(IAPPriceLocaleUSD), "BuyLives5", kLivesPackWorthInCoins, 1);
    reportToShop("LifeStore", "Paid_5Lives_$0.99");
}

void grantCoins(const IAPProductCfg& cfg) {
    const float dollars = cfg.getPrice(IAPPriceLocaleUSD);
    gameUser().addTotalCoins(cfg.getRewardNumber());
    ZTUmengHelper::pay(dollars, static_cast<float>(cfg.getRewardNumber()));
    // A reward of 100 at 0.99 is reported as Paid_100_$0.99.
    reportToShop("CoinsStore", format("Paid_%d_$%.2f", cfg.getRewardNumber(), dollars));
}

String* optionalText(std::string_view text) {
    return text.empty() ? nullptr : String::create(text);
}

Dictionary* failureInfo(IAPProduct* product, std::string_view message, IAPErrorCode code) {
    Dictionary* info = Dictionary::create();
    info->set(kIAPUserInfoKeyProduct, product);
    info->set(kIAPUserInfoKeyErrorMsg, optionalText(message));
    info->set(kIAPUserInfoKeyErrorCode, Integer::create(code));
    return info;
}

}  // namespace

void IAPCallback::didUpdateAllLocalizedPrice() {
    IAPHelper& store = IAPHelper::sharedIAPHelper();
    // Both flags change before the post, so a listener already sees the prices as updated and may
    // ask for them again.
    store.m_didUpdateLocalizedPrice = true;
    store.m_isRequestingLocalizedPrice = false;
    shared<NotificationCenter>().post(kNotificationDidUpdateAllLocalizedPrice);
}

void IAPCallback::updateAllLocalizedPriceFailed(const std::string& message) {
    log("IAPCallback::updateAllLocalizedPriceFailed: %s", message.c_str());
    // Without this reset requestAllLocalizedPrice would return at once from then on. The flag for
    // prices already received keeps its value.
    IAPHelper::sharedIAPHelper().m_isRequestingLocalizedPrice = false;
    shared<NotificationCenter>().post(kNotificationUpdateAllLocalizedPriceFailed, optionalText(message));
}

void IAPCallback::didCompleteTransaction(std::string_view storeId, std::string_view transactionId) {
    const IAPProductCfg* cfg = IAPConfig::sharedIAPConfig().getProductCfg(storeId);
    if (!cfg)
        return logWarning("the store sold \"%s\", which is not in the product table", std::string(storeId).c_str());

    IAPProduct* product = IAPProduct::create(cfg);
    IAPPurchasedInfo purchase;
    purchase.transactionId = transactionId;
    product->setPurchasedInfo(std::move(purchase));
    IAPInfo& purchases = DataSource::sharedDataSource().getIAPInfo();
    // A transaction reported twice ends here, before the reward, the analytics and the message
    // box.
    if (purchases.isAlreadyGivenReward(product)) return;
    // Recorded ahead of the grant, so that the save inside didPurchaseProduct keeps the record and
    // the reward together.
    purchases.addPurchasedProduct(product);

    if (!cfg->getUmengEventId().empty()) ZTJniUmengReportEvent(cfg->getUmengEventId());
    didPurchaseProduct(product);
    if (IAPHelper::sharedIAPHelper().getIsUseSystemPurchaseUI())
        ZTGameCommon::showAlert(ZTLocalizedString::getLocalizedString("Congratulations"),
                                ZTLocalizedString::getLocalizedString("PurchasedSuccessfully"),
                                ZTLocalizedString::getLocalizedString("OK"));
}

void IAPCallback::didPurchaseProduct(IAPProduct* product) {
    const IAPProductCfg* cfg = product ? product->getProductCfg() : nullptr;
    if (!cfg) return;

    isLivesPack(*cfg) ? grantLives(*cfg) : grantCoins(*cfg);
    if (cfg->getIsRemoveAds()) appInfo().setDidRemoveAd(true);
    gameUser().setRecharged(true);
    // Comes after the grant, so the reward is in the save, and ahead of the post, so listeners
    // find it done.
    DataSource::saveDataSource();
    shared<NotificationCenter>().post(kNotificationDidPurchaseProduct, product);
}

void IAPCallback::purchaseProductFailed(IAPProduct* product, std::string_view message, IAPErrorCode code) {
    shared<NotificationCenter>().post(kNotificationPurchaseProductFailed, failureInfo(product, message, code));
}

void IAPCallback::didRestorePurchased(Array* products) {
    shared<NotificationCenter>().post(kNotificationDidRestorePurchased, products);
}

void IAPCallback::restorePurchasedFailed(std::string_view message, IAPErrorCode code) {
    shared<NotificationCenter>().post(kNotificationRestorePurchasedFailed, failureInfo(nullptr, message, code));
}
