#include "ZTKit/Date/ZTDate.h"

#include <cstdlib>

#include "tests/support/EngineTest.h"

using namespace zentar;

namespace {

/// In New York, where in 2026 the clocks go forward on 8 March and back on 1 November.
class Date : public EngineTest {
protected:
    Date() {
        if (const char* zone = std::getenv("TZ")) m_zoneBefore = zone;
        ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        ::tzset();
    }
    ~Date() override {
        m_zoneBefore ? ::setenv("TZ", m_zoneBefore->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

    static ZTDate local(int month, int day, int hour, int minute = 0) {
        std::tm calendar{
            .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = 126, .tm_isdst = -1};
        return ZTDate::createWithSecondsSince1970(static_cast<double>(std::mktime(&calendar)));
    }

    std::optional<std::string> m_zoneBefore;
};

TEST_F(Date, ReadsAndSetsTheLocalCalendar) {
    ZTDate date = ZTDate::createWithSecondsSizeNow(0.5 - kSecondsPerDay);
    EXPECT_EQ(std::tuple(date.getYear(), date.getMonth(), date.getDay(), date.getHour(), date.getWeekday()),
              std::tuple(2026, 6, 14, 8, 7));
    date.setHour(25);
    EXPECT_EQ(date.timeIntervalSinceDate(local(6, 15, 1)), 0);
}

TEST_F(Date, ADayIsACalendarDateHoweverLong) {
    EXPECT_FALSE(ZTDate::checkIfInOneDay(local(6, 14, 23, 59), local(6, 15, 0, 1)));
    EXPECT_FALSE(ZTDate::checkIfInOneDay(local(3, 8, 1), local(3, 9, 1)));
    EXPECT_TRUE(ZTDate::checkIfInOneDay(local(11, 1, 0, 1), local(11, 1, 23, 59)));
    EXPECT_EQ(local(3, 9, 0).getDayNumber() - local(3, 8, 0).getDayNumber(), 1);
}

TEST_F(Date, SettersCrossAChangeOfTheClocks) {
    EXPECT_EQ(local(3, 8, 12, 30).startOfDay().timeIntervalSinceDate(local(3, 8, 0)), 0);
    EXPECT_EQ(local(11, 1, 12, 30).startOfDay().timeIntervalSinceDate(local(11, 1, 0)), 0);

    for (const int pass : {1, 2}) {  // Of the hour that repeats.
        const ZTDate before = ZTDate::createWithSinceDate(local(11, 1, 0), pass * kSecondsPerHour);
        ZTDate after = before;
        after.setMinute(10);
        EXPECT_EQ(after.timeIntervalSinceDate(before), 600);
    }
}

}  // namespace
