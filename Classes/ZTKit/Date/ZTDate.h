/// A point in time, as a plain value that can be read and set on the local calendar.
#pragma once

#include <ctime>
#include <optional>

#include "ZTKit/Data/ZTCoder.h"

namespace zentar {

inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

class ZTDate final : public ZTCoding {
public:
    /// This moment.
    ZTDate();
    static ZTDate create() { return {}; }
    static ZTDate now() { return {}; }
    static ZTDate createWithSecondsSince1970(double seconds) { return ZTDate(seconds); }
    /// So many seconds after the date, or after now when there is none.
    static ZTDate createWithSinceDate(const std::optional<ZTDate>& date, double seconds);
    static ZTDate createWithSecondsSizeNow(double seconds) { return createWithSinceDate(std::nullopt, seconds); }

    double getSecondsSince1970() const { return m_seconds; }
    void addSeconds(double seconds) { m_seconds += seconds; }
    /// Since 1970 when there is no other.
    double timeIntervalSinceDate(const std::optional<ZTDate>& other) const {
        return m_seconds - (other ? other->m_seconds : 0);
    }

    int getYear() const { return breakdown().tm_year + kYearZero; }
    /// 1 to 12.
    int getMonth() const { return breakdown().tm_mon + 1; }
    int getDay() const { return breakdown().tm_mday; }
    int getHour() const { return breakdown().tm_hour; }
    int getMinute() const { return breakdown().tm_min; }
    int getSecond() const { return breakdown().tm_sec; }
    /// 1 is Monday, 7 Sunday.
    int getWeekday() const;

    // A value out of range carries over. The fraction of the second is dropped.
    void setYear(int year) { setField(&std::tm::tm_year, year - kYearZero); }
    void setMonth(int month) { setField(&std::tm::tm_mon, month - 1); }
    void setDay(int day) { setField(&std::tm::tm_mday, day); }
    void setHour(int hour) { setField(&std::tm::tm_hour, hour); }
    void setMinute(int minute) { setField(&std::tm::tm_min, minute); }
    void setSecond(int second) { setField(&std::tm::tm_sec, second); }

    /// The local midnight that began this day.
    ZTDate startOfDay() const;
    /// The local calendar date as days since 1970. Unlike midnights, these are evenly spaced under daylight saving.
    int getDayNumber() const;
    /// Whether both fall on the same local date.
    static bool checkIfInOneDay(const ZTDate& a, const ZTDate& b) { return a.getDayNumber() == b.getDayNumber(); }

    void encodeWithCoder(ZTCoder& coder) const override;
    void initWithCoder(const ZTCoder& coder) override;

private:
    static constexpr int kYearZero = 1900;

    explicit ZTDate(double seconds) : m_seconds(seconds) {}

    std::tm breakdown() const;
    void setField(int std::tm::*field, int value);

    double m_seconds;
};

}  // namespace zentar
