#pragma once

#include <chrono>
#include <string>

struct AnalyticsEvent
{
    std::string name;
    // The JSON text of the event's parameters, as reported.
    std::string parameters;
    std::chrono::system_clock::time_point time;
};
