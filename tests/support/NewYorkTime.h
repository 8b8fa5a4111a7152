/// Puts the process in New York, where in 2026 the clocks go forward on 8 March and back on 1 November.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class NewYorkTime {
public:
    NewYorkTime() {
        if (const char* zone = std::getenv("TZ")) m_zoneBefore = zone;
        ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        ::tzset();
    }
    ~NewYorkTime() {
        m_zoneBefore ? ::setenv("TZ", m_zoneBefore->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

    /// A moment of 2026, in seconds since 1970.
    static double localTime(int month, int day, int hour, int minute = 0) {
        std::tm calendar{
            .tm_min = minute, .tm_hour = hour, .tm_mday = day, .tm_mon = month - 1, .tm_year = 126, .tm_isdst = -1};
        return static_cast<double>(std::mktime(&calendar));
    }

private:
    std::optional<std::string> m_zoneBefore;
};
