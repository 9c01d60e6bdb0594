/*
 * Supplies the current time, or a pinned one, and converts between time points, local calendar
 * fields and text. Conversions from a time point go through LocalFields, which applies the local
 * time zone. ParseGeneralText goes the other way, but stops at the wall-clock time and applies no
 * zone.
 */
#include "engine/core/DateTime.h"

#include "engine/core/PerRun.h"

#include <cstdio>
#include <ctime>

namespace {
std::optional<DateTime::Clock::time_point>& Override()
{
    static PerRun<std::optional<DateTime::Clock::time_point>> now;
    return now;
}

std::tm LocalFields(DateTime::Clock::time_point time)
{
    const std::time_t seconds = DateTime::Clock::to_time_t(time);
    // localtime_r fills this local struct, where localtime would use a buffer shared between
    // calls.
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

std::string LocalText(DateTime::Clock::time_point time, const char* format)
{
    const std::tm local = LocalFields(time);
    // The longer of the two formats gives 19 characters for a four-digit year, plus the
    // terminator.
    char buffer[32];
    std::strftime(buffer, sizeof buffer, format, &local);
    return buffer;
}
} // namespace

DateTime::Clock::time_point DateTime::Now()
{
    return Override() ? *Override() : Clock::now();
}

void DateTime::SetNowOverride(std::optional<Clock::time_point> now)
{
    Override() = now;
}

std::string DateTime::ToGeneralText(Clock::time_point time)
{
    return LocalText(time, "%m/%d/%Y %H:%M:%S");
}

std::string DateTime::ToStampText(Clock::time_point time)
{
    return LocalText(time, "%Y%m%d%H%M%S");
}

DateTime::LocalTime DateTime::ToLocal(Clock::time_point time)
{
    const std::tm local = LocalFields(time);
    // tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 1 is February 2024.
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return std::chrono::local_days(date) + std::chrono::hours(local.tm_hour) +
           std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec);
}

std::optional<DateTime::LocalTime> DateTime::ParseGeneralText(std::string_view text)
{
    const std::string copy(text);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // Takes the first character after the seconds, if there is one. A clean text fills 6 fields;
    // "01/02/2024 03:04:05x" fills 7 and is refused.
    char tail = 0;
    if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute, &second,
                    &tail) != 6)
        return std::nullopt;
    // Checked before the casts to unsigned below, since %2d also accepts a negative number such as
    // "-1".
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // ok() refuses days the month does not have, such as 02/29/2023. A seconds value of 60 is
    // refused too.
    if (year < 1 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59)
        return std::nullopt;
    return std::chrono::local_days(date) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
           std::chrono::seconds(second);
}
