// Local calendar dates, across the changes of the clocks.
#include "ZTKit/Date/ZTDate.h"

#include "tests/support/EngineTest.h"
#include "tests/support/NewYorkTime.h"

using namespace zentar;

namespace {

class Date : public EngineTest, protected NewYorkTime {
protected:
    static ZTDate local(int month, int day, int hour, int minute = 0) {
        return ZTDate::createWithSecondsSince1970(localTime(month, day, hour, minute));
    }
};

TEST_F(Date, ReadsAndSetsTheLocalCalendar) {
    ZTDate date = ZTDate::createWithSecondsSizeNow(0.5 - kSecondsPerDay);
    // The clock of the tests stands on 15 June 2026, so a day earlier is Sunday the 14th, and
    // Sunday counts as 7.
    EXPECT_EQ(std::tuple(date.getYear(), date.getMonth(), date.getDay(), date.getHour(), date.getWeekday()),
              std::tuple(2026, 6, 14, 8, 7));
    // Hour 25 of the 14th carries over into 01:00 of the 15th.
    date.setHour(25);
    EXPECT_EQ(date.timeIntervalSinceDate(local(6, 15, 1)), 0);
}

TEST_F(Date, ADayIsACalendarDateHoweverLong) {
    EXPECT_FALSE(ZTDate::checkIfInOneDay(local(6, 14, 23, 59), local(6, 15, 0, 1)));
    // Clocks go forward on 8 March, so these two times are only 23 hours apart and still fall on
    // different days.
    EXPECT_FALSE(ZTDate::checkIfInOneDay(local(3, 8, 1), local(3, 9, 1)));
    // Clocks go back on 1 November. Almost 25 hours lie between these times, yet it is one day.
    EXPECT_TRUE(ZTDate::checkIfInOneDay(local(11, 1, 0, 1), local(11, 1, 23, 59)));
    EXPECT_EQ(local(3, 9, 0).getDayNumber() - local(3, 8, 0).getDayNumber(), 1);
}

TEST_F(Date, SettersCrossAChangeOfTheClocks) {
    // At 12:30 only 11.5 hours have passed since midnight in March, and 13.5 in November, so
    // taking 12.5 hours off would miss the start of the day.
    EXPECT_EQ(local(3, 8, 12, 30).startOfDay().timeIntervalSinceDate(local(3, 8, 0)), 0);
    EXPECT_EQ(local(11, 1, 12, 30).startOfDay().timeIntervalSinceDate(local(11, 1, 0)), 0);

    for (const int pass : {1, 2}) {  // Of the hour that repeats.
        // One and two hours after midnight both read 01:00 local time. Setting the minute has to
        // stay in the same pass, or the difference would be off by an hour instead of being 600
        // seconds.
        const ZTDate before = ZTDate::createWithSinceDate(local(11, 1, 0), pass * kSecondsPerHour);
        ZTDate after = before;
        after.setMinute(10);
        EXPECT_EQ(after.timeIntervalSinceDate(before), 600);
    }
}

}  // namespace
