#include "game/sdks/AnalyticsActivator.h"

#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/AnalyticsSettings.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/storage/PlayerPrefs.h"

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
    const int launch = PlayerPrefs::GetInt(kLaunchCountKey, 1);
    PlayerPrefs::SetInt(kLaunchCountKey, launch + 1);
    if (launch != 1)
        return false;
    PlayerPrefs::SetString(kFirstOpenKey, DateTime::ToGeneralText(DateTime::Now()));
    return true;
}
