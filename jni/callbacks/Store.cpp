// What the Java layer asks and reports about prices and purchases.

#include "IAP/IAPCallback.h"
#include "IAP/IAPHelper.h"
#include "Model/GameData/Player/IAPProduct.h"
#include "engine/services/Jni.h"

using namespace engine;

namespace {

// The pointer is not checked here: isConsumableProduct tests it for null, and
// purchaseProductFailed hands it on as it comes.
IAPProduct* productOf(JNIEnv* env, jstring storeId) {
    return IAPHelper::sharedIAPHelper().getProduct(jni::toText(env, storeId));
}

}  // namespace

extern "C" {

JNIEXPORT jboolean Java_com_zentar_Lumentide_ZTJniHelper_isIAPUseSystemUI(JNIEnv*, jclass) {
    return IAPHelper::sharedIAPHelper().getIsUseSystemPurchaseUI();
}

JNIEXPORT jboolean Java_com_zentar_Lumentide_ZTJniHelper_isConsumableProduct(JNIEnv* env, jclass, jstring storeId) {
    const IAPProduct* product = productOf(env, storeId);
    // A null product answers false, just as a known product that is not consumable does, so Java
    // cannot tell the two apart.
    return product && product->getIsConsumable();
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didUpdateAllLocalizedPrice(JNIEnv* env, jclass,
                                                                                jobjectArray javaIds,
                                                                                jobjectArray javaPrices) {
    // The two arrays run side by side: the price at index i belongs to the id at index i. With 3
    // ids and 2 prices only the first 2 pairs are read, and a missing price leaves the product
    // with the one it had.
    const auto ids = jni::toTexts(env, javaIds);
    const auto prices = jni::toTexts(env, javaPrices);
    // The discount tiers may list one store id more than once.
    for (IAPProduct* product : IAPHelper::sharedIAPHelper().getAllProducts())
        for (std::size_t i = 0; i < std::min(ids.size(), prices.size()); ++i)
            if (ids[i] == product->getProductId() && prices[i]) product->setLocalizedPrice(*prices[i]);
    // Comes once, after the loops, so whoever reacts to it finds all the new prices in place.
    IAPCallback::didUpdateAllLocalizedPrice();
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_updateAllLocalizedPriceFailed(JNIEnv* env, jclass,
                                                                                   jstring message) {
    IAPCallback::updateAllLocalizedPriceFailed(jni::toText(env, message));
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_didPurchaseProduct(JNIEnv* env, jclass, jstring storeId,
                                                                        jstring transactionId) {
    // The store id goes on as text without a product lookup, unlike in purchaseProductFailed,
    // which passes the product.
    IAPCallback::didCompleteTransaction(jni::toText(env, storeId), jni::toText(env, transactionId));
}

JNIEXPORT void Java_com_zentar_Lumentide_ZTJniHelper_purchaseProductFailed(JNIEnv* env, jclass, jstring storeId,
                                                                           jstring message, jint code) {
    // The code is cast straight to IAPErrorCode, so the error numbers used in Java have to match
    // that enum.
    IAPCallback::purchaseProductFailed(productOf(env, storeId), jni::toText(env, message),
                                       static_cast<IAPErrorCode>(code));
}

}  // extern "C"
