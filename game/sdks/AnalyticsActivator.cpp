/*
 * Fills the analytics configuration at start-up and keeps the launch count in the player
 * preferences. IsFirstLaunch counts as well as answers, so it must run once per launch.
 */
#include "game/sdks/AnalyticsActivator.h"

#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/AnalyticsSettings.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/storage/PlayerPrefs.h"

#include <limits>

void AnalyticsActivator::Activate()
{
    AnalyticsConfig config;
    config.apiKey = AnalyticsSettings::LoadApiKey(Application::dataPath());
    const bool first = IsFirstLaunch();
    config.isUpdate = !first;
    AnalyticsService::Activate(config);
}

bool AnalyticsActivator::IsFirstLaunch()
{
    // A missing count reads as 1, so the first launch sees 1 and stores 2.
    const int launch = PlayerPrefs::GetInt(kLaunchCountKey, 1);
    // Held at the largest count rather than overflowing.
    PlayerPrefs::SetInt(kLaunchCountKey, launch < std::numeric_limits<int>::max() ? launch + 1 : launch);
    if (launch != 1)
        return false;
    // Analytics counts its days from this text, so the format must stay one that ParseGeneralText
    // reads.
    PlayerPrefs::SetString(kFirstOpenKey, DateTime::ToGeneralText(DateTime::Now()));
    return true;
}
