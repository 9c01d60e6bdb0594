#pragma once

#include "engine/analytics/AnalyticsConfig.h"
#include "engine/analytics/AnalyticsSink.h"

#include <memory>
#include <string_view>

// The analytics service the game reports to. Every reported event goes to the sink at once, in order,
// whether or not the service is activated: the sink is the local record that delivery starts from,
// so events reported before activation (or when activation was refused) are kept too. Until a sink is
// set, events are dropped, with one warning.
class AnalyticsService
{
public:
    // A sink set after activation is activated with the same configuration.
    static void UseSink(std::shared_ptr<AnalyticsSink> sink);

    // A key not in the UUID form is refused with a warning (without the key); the service then stays
    // inactive. Only the first accepted activation counts; later ones are ignored with a warning.
    static void Activate(const AnalyticsConfig& config);
    static bool IsActivated();

    static void ReportEvent(std::string_view name, std::string_view parametersJson);
    static void Flush();

    // Back to no sink and no activation (tests).
    static void Reset();
};
