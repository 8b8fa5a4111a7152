/// The names of the store's notifications, and the keys of what they carry.
#pragma once

#include <string_view>

inline constexpr std::string_view kNotificationDidUpdateAllLocalizedPrice = "kNotificationDidUpdateAllLocalizedPrice";
/// With the message as an engine::String, if there is one.
inline constexpr std::string_view kNotificationUpdateAllLocalizedPriceFailed =
    "kNotificationUpdateAllLocalizedPriceFailed";
/// With the IAPProduct, once it is granted and saved.
inline constexpr std::string_view kNotificationDidPurchaseProduct = "kNotificationDidPurchaseProduct";
/// With a dictionary of the keys below.
inline constexpr std::string_view kNotificationPurchaseProductFailed = "kNotificationPurchaseProductFailed";
/// With an array of products.
inline constexpr std::string_view kNotificationDidRestorePurchased = "kNotificationDidRestorePurchased";
/// With a dictionary of the message and the code.
inline constexpr std::string_view kNotificationRestorePurchasedFailed = "kNotificationRestorePurchasedFailed";

inline constexpr std::string_view kIAPUserInfoKeyProduct = "kIAPUserInfoKeyProduct";
inline constexpr std::string_view kIAPUserInfoKeyErrorMsg = "kIAPUserInfoKeyErrorMsg";
inline constexpr std::string_view kIAPUserInfoKeyErrorCode = "kIAPUserInfoKeyErrorCode";
