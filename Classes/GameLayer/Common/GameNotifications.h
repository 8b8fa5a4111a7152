/// The notifications that the application and the dialogs post for the scenes.
#pragma once

#include <string_view>

inline constexpr std::string_view kNotificationApplicationWillEnterForeground =
    "kNotificationApplicationWillEnterForeground";
/// The daily missions have paid out points or a chest.
inline constexpr std::string_view kNotificationDidGetActivityBonus = "kNotificationDidGetActivityBonus";
