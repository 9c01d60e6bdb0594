#pragma once

#include "engine/analytics/AnalyticsConfig.h"
#include "engine/analytics/AnalyticsEvent.h"

// Where AnalyticsService delivers activation and events.
class AnalyticsSink
{
public:
    virtual ~AnalyticsSink() = default;
    virtual void Activate(const AnalyticsConfig& config) = 0;
    virtual void Record(const AnalyticsEvent& event) = 0;
    // Sends or writes out whatever the sink has buffered.
    virtual void Flush() = 0;
};
