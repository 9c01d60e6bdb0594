/*
 * Appends a copy of whatever arrives and counts the flushes; Flush clears nothing.
 */
#include "engine/analytics/MemoryAnalyticsSink.h"

void MemoryAnalyticsSink::Activate(const AnalyticsConfig& config)
{
    _activations.push_back(config);
}

void MemoryAnalyticsSink::Record(const AnalyticsEvent& event)
{
    _events.push_back(event);
}

void MemoryAnalyticsSink::Flush()
{
    ++_flushCount;
}
