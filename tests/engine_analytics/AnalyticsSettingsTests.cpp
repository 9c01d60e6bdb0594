/*
 * Checks where the analytics API key is loaded from, the environment variable or the settings
 * file, and which form a key must have. Each test writes its own settings file into a temporary
 * folder and reads the captured log, because a key must not show up there even when loading or
 * activation fails.
 */
#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/AnalyticsSettings.h"
#include "engine/core/Debug.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {
constexpr const char* kFileKey = "6ba7b810-9dad-11d1-80b4-00c04fd430c8";
// Differs from the file's key in one digit, so the loaded value tells which source was used.
constexpr const char* kVariableKey = "6ba7b811-9dad-11d1-80b4-00c04fd430c8";

class AnalyticsSettingsTest : public testing::Test
{
protected:
    // The environment belongs to the whole process: a value set outside or by another test would
    // override the settings file.
    void SetUp() override { unsetenv(AnalyticsSettings::kKeyVariable); }
    void TearDown() override { unsetenv(AnalyticsSettings::kKeyVariable); }

    // Opening the stream truncates the file, so a second call replaces the earlier settings.
    void WriteSettings(const std::string& text) const
    {
        std::ofstream(folder / AnalyticsSettings::kSettingsFile, std::ios::binary) << text;
    }
    bool LogMentions(const std::string& text) const
    {
        for (const auto& entry : log.entries())
            if (entry.text.find(text) != std::string::npos)
                return true;
        return false;
    }

    TempFolder folder;
    LogCapture log;
};

TEST_F(AnalyticsSettingsTest, EnvironmentVariableComesBeforeTheSettingsFile)
{
    WriteSettings(std::string(R"({"other":1,"analyticsApiKey":")") + kFileKey + "\"}");
    EXPECT_EQ(AnalyticsSettings::LoadApiKey(folder.path()), kFileKey);

    // The last argument makes setenv overwrite a value that is already there.
    setenv(AnalyticsSettings::kKeyVariable, kVariableKey, 1);
    EXPECT_EQ(AnalyticsSettings::LoadApiKey(folder.path()), kVariableKey);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AnalyticsSettingsTest, MissingKeyGivesEmptyTextAndANotice)
{
    EXPECT_EQ(AnalyticsSettings::LoadApiKey(folder.path()), "");
    // A number in place of a text counts as no key.
    WriteSettings(R"({"analyticsApiKey":5})");
    EXPECT_EQ(AnalyticsSettings::LoadApiKey(folder.path()), "");
    setenv(AnalyticsSettings::kKeyVariable, "", 1);
    EXPECT_EQ(AnalyticsSettings::LoadApiKey(folder.path()), "");
    // Each of the three loads leaves its own notice; it is not held back after the first.
    ASSERT_EQ(log.entries().size(), 3u);
    EXPECT_EQ(log.entries()[0].type, LogType::Log);
}

TEST_F(AnalyticsSettingsTest, BrokenSettingsFileIsReportedWithoutItsText)
{
    // The parser's own message would quote the unterminated text, key and all.
    WriteSettings(std::string(R"({"analyticsApiKey":")") + kFileKey);
    EXPECT_EQ(AnalyticsSettings::LoadApiKey(folder.path()), "");
    EXPECT_EQ(log.entries().front().type, LogType::Warning);
    EXPECT_FALSE(LogMentions(kFileKey));
    // The first group is searched for by itself, so a message quoting only part of the key fails
    // too.
    EXPECT_FALSE(LogMentions("6ba7b810"));
}

TEST_F(AnalyticsSettingsTest, KeyFromSettingsActivatesAndIsNeverLogged)
{
    WriteSettings(std::string(R"({"analyticsApiKey":")") + kFileKey + "\"}");
    // This fixture does not reset the service, and an activation left from elsewhere would make
    // the next call the ignored one.
    AnalyticsService::Reset();
    AnalyticsService::Activate({AnalyticsSettings::LoadApiKey(folder.path()), false});
    EXPECT_TRUE(AnalyticsService::IsActivated());
    // A second activation is logged, which gives both keys a chance to appear in the text.
    AnalyticsService::Activate({kVariableKey, true});
    AnalyticsService::Reset();
    EXPECT_FALSE(LogMentions(kFileKey));
    EXPECT_FALSE(LogMentions(kVariableKey));
}

TEST(AnalyticsSettings, ApiKeyFormIsAUuid)
{
    EXPECT_TRUE(AnalyticsSettings::IsApiKeyForm("0f8fad5b-d9cb-469f-a165-70867728950e"));
    // Upper case digits are accepted as well.
    EXPECT_TRUE(AnalyticsSettings::IsApiKeyForm("0F8FAD5B-D9CB-469F-A165-70867728950E"));
    // Length alone does not decide: the forms with braces, with spaces for hyphens and with the
    // last hyphen moved by one all have the right 36 characters.
    const char* refused[] = {
        "",
        "0f8fad5bd9cb469fa16570867728950e",
        "0f8fad5b-d9cb-469f-a165-70867728950",
        "{f8fad5b-d9cb-469f-a165-70867728950}",
        "0f8fad5b-d9cb-469f-a165-70867728950e ",
        "0f8fad5b d9cb 469f a165 70867728950e",
        "0f8fad5b-d9cb-469f-a16-570867728950e",
    };
    for (const char* key : refused)
        EXPECT_FALSE(AnalyticsSettings::IsApiKeyForm(key)) << key;
}
} // namespace
