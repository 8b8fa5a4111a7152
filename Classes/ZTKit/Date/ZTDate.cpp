#include "ZTKit/Date/ZTDate.h"

#include <algorithm>

#include "engine/core/Saturate.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace zentar {
namespace {

constexpr int kSunday = 7;
constexpr int kSystemDecidesDaylightSaving = -1;
/// Some thirty thousand years; keeps a wild value from a file or a server within what the calendar can count.
constexpr double kFarthestSeconds = 1e12;

/// Normalises the fields too.
std::optional<std::time_t> toSeconds(std::tm& calendar) {
    calendar.tm_wday = -1;  // Left alone by a failure, whose result is also a valid time.
    const std::time_t seconds = std::mktime(&calendar);
    return calendar.tm_wday < 0 ? std::nullopt : std::optional(seconds);
}

}  // namespace

ZTDate::ZTDate() : m_seconds(shared<Clock>().now()) {}

ZTDate ZTDate::createWithSinceDate(const std::optional<ZTDate>& date, double seconds) {
    return ZTDate(date.value_or(now()).m_seconds + seconds);
}

int ZTDate::getWeekday() const {
    const int sinceSunday = breakdown().tm_wday;
    return sinceSunday == 0 ? kSunday : sinceSunday;
}

ZTDate ZTDate::startOfDay() const {
    ZTDate midnight = *this;
    midnight.setMinute(0);
    midnight.setSecond(0);
    midnight.setHour(0);
    return midnight;
}

int ZTDate::getDayNumber() const {
    std::tm date = breakdown();
    date.tm_hour = date.tm_min = date.tm_sec = 0;
    return static_cast<int>(::timegm(&date) / kSecondsPerDay);
}

void ZTDate::encodeWithCoder(ZTCoder& coder) const {
    coder.encodeDoubleForKey(m_seconds, "seconds");
}

void ZTDate::initWithCoder(const ZTCoder& coder) {
    m_seconds = coder.decodeDoubleForKey("seconds", m_seconds);
}

std::tm ZTDate::breakdown() const {
    const auto whole = saturate<std::time_t>(std::clamp(m_seconds, -kFarthestSeconds, kFarthestSeconds));
    std::tm calendar{};
    ::localtime_r(&whole, &calendar);
    return calendar;
}

void ZTDate::setField(int std::tm::*field, int value) {
    std::tm wanted = breakdown();
    wanted.*field = value;

    // Keeping the daylight flag tells apart the two passes of the hour that repeats, but misreads the clock on the
    // other side of a change.
    std::tm reached = wanted;
    auto seconds = toSeconds(reached);
    if (reached.tm_isdst != wanted.tm_isdst) {
        wanted.tm_isdst = kSystemDecidesDaylightSaving;
        seconds = toSeconds(wanted);
    }
    if (seconds) m_seconds = static_cast<double>(*seconds);
}

}  // namespace zentar
