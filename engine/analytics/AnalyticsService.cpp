/*
 * Passes the game's analytics calls to one sink, held with the accepted activation in state that
 * the static methods share. Sink and activation may come in either order: whichever is second
 * triggers the sink's Activate, which is why the configuration is kept.
 */
#include "engine/analytics/AnalyticsService.h"

#include "engine/analytics/AnalyticsSettings.h"
#include "engine/core/Debug.h"
#include "engine/core/PerRun.h"

#include <optional>
#include <utility>

namespace {
struct ServiceState
{
    std::shared_ptr<AnalyticsSink> sink;
    std::optional<AnalyticsConfig> activation;
    // Setting a sink does not clear this, so the warning comes once until Reset.
    bool droppedWarned = false;
};

// The service belongs to the run; the next engine starts without a sink or an activation.
ServiceState& State()
{
    static PerRun<ServiceState> state;
    return state;
}
} // namespace

void AnalyticsService::UseSink(std::shared_ptr<AnalyticsSink> sink)
{
    auto& state = State();
    // A null pointer is accepted and takes the service back to dropping events.
    state.sink = std::move(sink);
    if (state.sink && state.activation)
        state.sink->Activate(*state.activation);
}

void AnalyticsService::Activate(const AnalyticsConfig& config)
{
    auto& state = State();
    // Tested before the key's form, so a second call is ignored whatever key it brings. A refused
    // key stores nothing, so a later call can still succeed.
    if (state.activation) {
        Debug::LogWarning("Analytics: the service is already activated; the new activation is ignored");
        return;
    }
    if (!AnalyticsSettings::IsApiKeyForm(config.apiKey)) {
        Debug::LogWarning(
            "Analytics: the API key is missing or not in the UUID form; the service runs without "
            "activation");
        return;
    }
    state.activation = config;
    if (state.sink)
        state.sink->Activate(config);
}

bool AnalyticsService::IsActivated()
{
    return State().activation.has_value();
}

void AnalyticsService::ReportEvent(std::string_view name, std::string_view parametersJson)
{
    auto& state = State();
    if (!state.sink) {
        if (!state.droppedWarned)
            Debug::LogWarning("Analytics: no sink is set; events are dropped");
        state.droppedWarned = true;
        return;
    }
    state.sink->Record({std::string(name), std::string(parametersJson), std::chrono::system_clock::now()});
}

void AnalyticsService::Flush()
{
    if (State().sink)
        State().sink->Flush();
}

void AnalyticsService::Reset()
{
    State() = ServiceState{};
}
