#pragma once

#include "engine/analytics/AnalyticsSink.h"

#include <memory>
#include <vector>

// Hands everything to each of its sinks in turn (the file and a run report, say).
class TeeAnalyticsSink final : public AnalyticsSink
{
public:
    explicit TeeAnalyticsSink(std::vector<std::shared_ptr<AnalyticsSink>> sinks) : _sinks(std::move(sinks)) {}

    void Activate(const AnalyticsConfig& config) override;
    void Record(const AnalyticsEvent& event) override;
    void Flush() override;

private:
    std::vector<std::shared_ptr<AnalyticsSink>> _sinks;
};
