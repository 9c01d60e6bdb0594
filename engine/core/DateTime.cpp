#include "engine/core/DateTime.h"

#include <cstdio>
#include <ctime>

namespace {
std::optional<DateTime::Clock::time_point>& Override()
{
    static std::optional<DateTime::Clock::time_point> now;
    return now;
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
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%m/%d/%Y %H:%M:%S", &local);
    return buffer;
}

std::string DateTime::ToStampText(Clock::time_point time)
{
    const std::time_t seconds = Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d%H%M%S", &local);
    return buffer;
}

std::optional<DateTime::Clock::time_point> DateTime::ParseGeneralText(std::string_view text)
{
    const std::string copy(text);
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    if (std::sscanf(copy.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%c", &month, &day, &year, &hour, &minute, &second,
                    &tail) != 6)
        return std::nullopt;
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || hour > 23 || minute > 59 ||
        second > 59 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    if (seconds == static_cast<std::time_t>(-1) || local.tm_mday != day)
        return std::nullopt;
    return Clock::from_time_t(seconds);
}
