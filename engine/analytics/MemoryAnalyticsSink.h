/*
 * Holds activations, events and a flush count in memory, readable in order of arrival.
 */
#pragma once

#include "engine/analytics/AnalyticsSink.h"

#include <vector>

// Keeps everything it is given, for tests.
class MemoryAnalyticsSink final : public AnalyticsSink
{
public:
    void Activate(const AnalyticsConfig& config) override;
    void Record(const AnalyticsEvent& event) override;
    void Flush() override;

    // The reference shows later entries too, but a reference to one element may dangle after the
    // next append.
    const std::vector<AnalyticsConfig>& activations() const { return _activations; }
    const std::vector<AnalyticsEvent>& events() const { return _events; }
    int flushCount() const { return _flushCount; }

private:
    std::vector<AnalyticsConfig> _activations;
    std::vector<AnalyticsEvent> _events;
    int _flushCount = 0;
};
