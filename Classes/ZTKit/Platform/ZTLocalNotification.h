/// Reminders that the device shows while the game is not running.
#pragma once

#include <string_view>

namespace zentar {

/// A local calendar time; the month counts from 1.
struct ZTNotificationDate {
    int year, month, day, hour, minute, second;
};

/// This platform shows a reminder once, whatever is asked for.
enum class ZTLocalNotificationRepeat { None };

class ZTLocalNotification {
public:
    static void cancelAllNotifications();
    static void scheduleNotification(double secondsFromNow, ZTLocalNotificationRepeat repeat, std::string_view text);
    static void scheduleNotification(const ZTNotificationDate& date, ZTLocalNotificationRepeat repeat,
                                     std::string_view text);
};

}  // namespace zentar
