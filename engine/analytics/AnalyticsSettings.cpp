/*
 * Finds the analytics API key and checks its form. LoadApiKey takes the environment variable first
 * and the settings file second, and returns what it finds unchecked; testing the form is a
 * separate call to IsApiKeyForm.
 */
#include "engine/analytics/AnalyticsSettings.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/TextFile.h"
#include "engine/storage/JsonUtility.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace {
struct SettingsFile
{
    std::string analyticsApiKey;

    template <typename Fields>
    void Visit(Fields& fields)
    {
        fields.Field("analyticsApiKey", analyticsApiKey);
    }
};

// Text that cannot be read gives an empty key without a message here, as LoadApiKey logs a notice
// for an empty result.
std::string KeyFromFile(const std::filesystem::path& path)
{
    const std::optional<std::string> text = TextFile::Read(path);
    if (!text)
        return {};
    try {
        return JsonUtility::FromJson<SettingsFile>(*text).analyticsApiKey;
    } catch (const JsonError&) {
        // The error's own message quotes the text around the fault, which may be the key.
        Debug::LogWarning(
            Format("Analytics: {0} is not a JSON object; no API key is read from it", path.string()));
        return {};
    }
}
} // namespace

std::string AnalyticsSettings::LoadApiKey(const std::filesystem::path& dataFolder)
{
    const char* variable = std::getenv(kKeyVariable);
    // A variable set to nothing counts as unset, so the file is still tried.
    if (variable && *variable)
        return variable;
    std::string key = KeyFromFile(dataFolder / kSettingsFile);
    if (key.empty())
        Debug::Log(Format("Analytics: no API key is set ({0}, or analyticsApiKey in {1})", kKeyVariable,
                          (dataFolder / kSettingsFile).string()));
    return key;
}

bool AnalyticsSettings::IsApiKeyForm(std::string_view key)
{
    constexpr std::string_view kPattern = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    if (key.size() != kPattern.size())
        return false;
    for (size_t i = 0; i < key.size(); ++i) {
        // std::isxdigit takes only unsigned char values and EOF, so a negative char has to be
        // converted first.
        const auto c = static_cast<unsigned char>(key[i]);
        // Hyphens belong at indices 8, 13, 18 and 23; elsewhere hexadecimal digits of either case
        // pass.
        if (kPattern[i] == '-' ? c != '-' : !std::isxdigit(c))
            return false;
    }
    return true;
}
