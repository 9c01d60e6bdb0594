/*
 * Forwards each call to the sinks in list order; an exception from one keeps the rest from being
 * called.
 */
#include "engine/analytics/TeeAnalyticsSink.h"

void TeeAnalyticsSink::Activate(const AnalyticsConfig& config)
{
    for (const auto& sink : _sinks)
        sink->Activate(config);
}

void TeeAnalyticsSink::Record(const AnalyticsEvent& event)
{
    for (const auto& sink : _sinks)
        sink->Record(event);
}

void TeeAnalyticsSink::Flush()
{
    for (const auto& sink : _sinks)
        sink->Flush();
}
