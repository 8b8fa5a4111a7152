/*
 * Passes reminders to the Java layer, which takes a delay in seconds; a calendar date is first
 * turned into its distance from now. The repeat is accepted but goes no further.
 */
#include "ZTKit/Platform/ZTLocalNotification.h"

#include "ZTKit/Date/ZTDate.h"
#include "ZTKit/Platform/Bridge/ZTJniHelper.h"

namespace zentar {

void ZTLocalNotification::cancelAllNotifications() {
    ZTJniCancelAllLocalNotifications();
}

void ZTLocalNotification::scheduleNotification(double secondsFromNow, ZTLocalNotificationRepeat,
                                               std::string_view text) {
    ZTJniScheduleLocalNotification(secondsFromNow, text);
}

void ZTLocalNotification::scheduleNotification(const ZTNotificationDate& date, ZTLocalNotificationRepeat repeat,
                                               std::string_view text) {
    ZTDate due;
    due.setDay(1);  // Today's day may be one that the month asked for does not have.
    due.setYear(date.year);
    due.setMonth(date.month);
    // Follows the year and the month, so that a 31st or a 29 February is set within the month it
    // belongs to.
    due.setDay(date.day);
    due.setHour(date.hour);
    due.setMinute(date.minute);
    due.setSecond(date.second);
    scheduleNotification(due.timeIntervalSinceDate(ZTDate::now()), repeat, text);
}

}  // namespace zentar
