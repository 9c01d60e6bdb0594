#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

// Local wall-clock time. Tests can pin "now".
class DateTime
{
public:
    using Clock = std::chrono::system_clock;

    static Clock::time_point Now();
    static void SetNowOverride(std::optional<Clock::time_point> now);

    // The general date and time form of the invariant culture, in local time: "MM/dd/yyyy HH:mm:ss".
    static std::string ToGeneralText(Clock::time_point time);
    static std::optional<Clock::time_point> ParseGeneralText(std::string_view text);
    // "yyyyMMddHHmmss" in local time: names of things kept aside, which sort by time.
    static std::string ToStampText(Clock::time_point time);
};
