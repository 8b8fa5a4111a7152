/// What follows from the store's answers: the grant of a purchase, and the notifications.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Array;
}

class IAPProduct;

/// Any other code is the store's own.
enum IAPErrorCode : int { IAPErrorCodeInvalidProduct = 2 };

/// An empty message counts as none.
class IAPCallback {
public:
    static void didUpdateAllLocalizedPrice();
    static void updateAllLocalizedPriceFailed(const std::string& message);

    /// The store has been paid. Grants the product, unless it is not in the table or this transaction was granted
    /// before.
    static void didCompleteTransaction(std::string_view storeId, std::string_view transactionId);
    /// Grants, saves and announces.
    static void didPurchaseProduct(IAPProduct* product);
    static void purchaseProductFailed(IAPProduct* product, std::string_view message, IAPErrorCode code);

    static void didRestorePurchased(engine::Array* products);
    static void restorePurchasedFailed(std::string_view message, IAPErrorCode code);
};
