#pragma once

// Counts the launch, remembers the first one and activates the analytics service.
class AnalyticsActivator
{
public:
    static constexpr const char* kLaunchCountKey = "GameLaunchCount";
    static constexpr const char* kFirstOpenKey = "GameFirstOpenDateTime";

    // Start-up hook.
    static void Activate();

private:
    static bool IsFirstLaunch();
};
