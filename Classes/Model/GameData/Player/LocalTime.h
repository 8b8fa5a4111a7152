/// The device's clock and calendar, on which all but the daily bonus run.
#pragma once

#include "ZTKit/Date/ZTDate.h"

/// Seconds since 1970.
inline double localNow() {
    return zentar::ZTDate::now().getSecondsSince1970();
}

/// Whether the moment falls on today's local date.
inline bool isToday(double secondsSince1970) {
    return zentar::ZTDate::checkIfInOneDay(zentar::ZTDate::now(),
                                           zentar::ZTDate::createWithSecondsSince1970(secondsSince1970));
}
