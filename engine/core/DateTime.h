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
    // A local date and time as the wall clock shows it, counted on the calendar with every day 24
    // hours long: the difference of two is the one the clock shows, also across a change to or
    // from summer time.
    using LocalTime = std::chrono::local_seconds;

    static Clock::time_point Now();
    static void SetNowOverride(std::optional<Clock::time_point> now);

    static LocalTime ToLocal(Clock::time_point time);

    // The general date and time form of the invariant culture, in local time: "MM/dd/yyyy HH:mm:ss".
    static std::string ToGeneralText(Clock::time_point time);
    // That form read back as the local date and time it names; none for another text or a date
    // that does not exist.
    static std::optional<LocalTime> ParseGeneralText(std::string_view text);
    // "yyyyMMddHHmmss" in local time: names of things kept aside, which sort by time.
    static std::string ToStampText(Clock::time_point time);
};
