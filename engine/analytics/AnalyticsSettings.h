#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The analytics API key is a setting of the build, never part of the source: it comes from the
// environment variable FISHING_ANALYTICS_KEY or else from the member "analyticsApiKey" of
// <data folder>/settings.json. Nothing here logs the key or any text of the settings file.
class AnalyticsSettings
{
public:
    static constexpr const char* kKeyVariable = "FISHING_ANALYTICS_KEY";
    static constexpr const char* kSettingsFile = "settings.json";

    // The key, or the empty text (logged as a notice) when neither source has one.
    static std::string LoadApiKey(const std::filesystem::path& dataFolder);
    // 36 characters: groups of 8, 4, 4, 4 and 12 hexadecimal digits joined by hyphens.
    static bool IsApiKeyForm(std::string_view key);
};
