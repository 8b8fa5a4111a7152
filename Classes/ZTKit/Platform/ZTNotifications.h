/// The names of the notifications that the kit posts.
#pragma once

#include <string_view>

namespace zentar {

inline constexpr std::string_view kNotificationWillShowBannerAd = "kNotificationWillShowBannerAd";
inline constexpr std::string_view kNotificationWillDismissBannerAd = "kNotificationWillDismissBannerAd";

// With an engine::Integer of the ZTVideoAdsPlatform.
inline constexpr std::string_view kNotificationVideoAdsDidCache = "kNotificationVideoAdsDidCache";
inline constexpr std::string_view kNotificationVideoAdsDidShow = "kNotificationVideoAdsDidShow";
inline constexpr std::string_view kNotificationVideoAdsDidDismiss = "kNotificationVideoAdsDidDismiss";
inline constexpr std::string_view kNotificationVideoAdsCompleted = "kNotificationVideoAdsCompleted";

/// With a ZTNumber of the coins.
inline constexpr std::string_view kNotificationDidReceivePointsFromWall = "kNotificationDidReceivePointsFromWall";
/// With an array of the ZTPointWallUnits.
inline constexpr std::string_view kNotificationDidReceivePointUnitsFromWall =
    "kNotificationDidReceivePointUnitsFromWall";

// With the ZTFacebookShareLevel.
inline constexpr std::string_view kZTNotificationFacebookDidShareLevelSuccess =
    "kZTNotificationFacebookDidShareLevelSuccess";
inline constexpr std::string_view kZTNotificationFacebookDidShareLevelFailed =
    "kZTNotificationFacebookDidShareLevelFailed";

inline constexpr std::string_view kZTNotificationFacebookDidInviteFriendsSuccess =
    "kZTNotificationFacebookDidInviteFriendsSuccess";
inline constexpr std::string_view kZTNotificationFacebookDidInviteFriendsFailed =
    "kZTNotificationFacebookDidInviteFriendsFailed";

/// With the server's time as a ZTBoxedDate.
inline constexpr std::string_view kNotificationZTDateKitDidLoadServerTime = "kNotificationZTDateKitDidLoadServerTime";
inline constexpr std::string_view kNotificationZTDateKitLoadServerTimeFailed =
    "kNotificationZTDateKitLoadServerTimeFailed";

}  // namespace zentar
