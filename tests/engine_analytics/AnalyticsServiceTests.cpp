/*
 * Checks how the static AnalyticsService hands activations, events and flushes to whichever sink
 * is in use. Most tests look at a sink in memory; the last ones write to a JSON lines file and
 * read it back. The service's state outlives a single test, so the fixture resets it before and
 * after each one. The captured log shows how often the service complains and that it does not give
 * away a key.
 */
#include "engine/analytics/AnalyticsService.h"
#include "engine/analytics/JsonLinesAnalyticsSink.h"
#include "engine/analytics/MemoryAnalyticsSink.h"
#include "engine/core/Debug.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <sstream>

namespace {
constexpr const char* kKey = "0f8fad5b-d9cb-469f-a165-70867728950e";

// Binary mode leaves line ends as they were written. A file that cannot be opened gives an empty
// text.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The ordered JSON type keeps members in file order, which the check of the member names relies
// on. A line that is not JSON makes parse throw, and so fails the test.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& path)
{
    std::vector<nlohmann::ordered_json> lines;
    std::istringstream text(ReadText(path));
    for (std::string line; std::getline(text, line);)
        lines.push_back(nlohmann::ordered_json::parse(line));
    return lines;
}

bool LogMentions(const LogCapture& log, const std::string& text)
{
    for (const auto& entry : log.entries())
        if (entry.text.find(text) != std::string::npos)
            return true;
    return false;
}

class AnalyticsServiceTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes first, so that an activation left by an earlier test cannot make this
        // test's own activation the ignored second one.
        AnalyticsService::Reset();
        AnalyticsService::UseSink(sink);
    }
    void TearDown() override { AnalyticsService::Reset(); }

    LogCapture log;
    // Shared with the service, so the test can read what arrived there.
    std::shared_ptr<MemoryAnalyticsSink> sink = std::make_shared<MemoryAnalyticsSink>();
};

TEST_F(AnalyticsServiceTest, EventsGoToTheSinkInOrderBeforeAndAfterActivation)
{
    // Reported before any activation and still expected as the sink's first event.
    AnalyticsService::ReportEvent("island_come", R"({"location":"Bay"})");
    AnalyticsService::Activate({kKey, true});
    AnalyticsService::ReportEvent("fish_sell", R"({"rich_money":"0"})");
    AnalyticsService::Flush();

    EXPECT_TRUE(AnalyticsService::IsActivated());
    ASSERT_EQ(sink->activations().size(), 1u);
    EXPECT_EQ(sink->activations()[0].apiKey, kKey);
    EXPECT_TRUE(sink->activations()[0].isUpdate);
    ASSERT_EQ(sink->events().size(), 2u);
    EXPECT_EQ(sink->events()[0].name, "island_come");
    EXPECT_EQ(sink->events()[0].parameters, R"({"location":"Bay"})");
    EXPECT_EQ(sink->events()[1].name, "fish_sell");
    EXPECT_EQ(sink->flushCount(), 1);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(AnalyticsServiceTest, KeyNotInUuidFormIsRefusedWithoutNamingIt)
{
    const char* cases[] = {
        "",
        "my-secret-analytics-key",
        "0f8fad5b-d9cb-469f-a165-70867728950",   // 35 characters
        "0f8fad5b-d9cb-469f-a165-70867728950ef", // 37 characters
        "0f8fad5bd-9cb-469f-a165-70867728950e",  // hyphen out of place
        "0f8fad5b-d9cb-469f-a165-70867728950g",  // not hexadecimal
    };
    for (const char* key : cases) {
        SCOPED_TRACE(key);
        // Clearing for each key lets the count below stand for this key's warning alone.
        log.Clear();
        AnalyticsService::Activate({key, false});
        AnalyticsService::ReportEvent("fishing_fail", R"({"rod":"rod_1"})");

        EXPECT_FALSE(AnalyticsService::IsActivated());
        ASSERT_EQ(log.entries().size(), 1u);
        EXPECT_EQ(log.entries()[0].type, LogType::Warning);
        // An empty text is found in every log entry, so the search makes sense only for a key with
        // characters.
        if (*key) {
            EXPECT_FALSE(LogMentions(log, key));
        }
    }
    EXPECT_TRUE(sink->activations().empty());
    // A refused key does not stop events: one was reported for each key, and all of them reached
    // the sink.
    EXPECT_EQ(sink->events().size(), std::size(cases));
}

TEST_F(AnalyticsServiceTest, OnlyTheFirstActivationCounts)
{
    AnalyticsService::Activate({kKey, false});
    AnalyticsService::Activate({"11111111-2222-3333-4444-555555555555", true});
    ASSERT_EQ(sink->activations().size(), 1u);
    // The second call brought true, so false shows that the first activation was kept.
    EXPECT_FALSE(sink->activations()[0].isUpdate);
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_FALSE(LogMentions(log, kKey));
    EXPECT_FALSE(LogMentions(log, "11111111-2222-3333-4444-555555555555"));
}

TEST_F(AnalyticsServiceTest, SinkSetAfterActivationIsActivatedToo)
{
    AnalyticsService::Activate({kKey, true});
    const auto later = std::make_shared<MemoryAnalyticsSink>();
    // The service remembers the activation and passes it on, flag included, to a sink that arrives
    // later.
    AnalyticsService::UseSink(later);
    ASSERT_EQ(later->activations().size(), 1u);
    EXPECT_TRUE(later->activations()[0].isUpdate);
}

TEST_F(AnalyticsServiceTest, WithoutSinkEventsAreDroppedWithOneWarning)
{
    AnalyticsService::UseSink(nullptr);
    AnalyticsService::ReportEvent("rod_buy", "{}");
    AnalyticsService::ReportEvent("boat_buy", "{}");
    AnalyticsService::Flush();
    // Two events and a flush find no sink, but only one warning is logged.
    EXPECT_EQ(log.entries().size(), 1u);
    EXPECT_TRUE(sink->events().empty());
}

class JsonLinesAnalyticsSinkTest : public AnalyticsServiceTest
{
protected:
    // Must stay above path, which is built from it: members are initialised in the order they are
    // declared.
    TempFolder folder;
    std::filesystem::path path = folder / "data" / "analytics.jsonl";
};

TEST_F(JsonLinesAnalyticsSinkTest, WritesOneLinePerEventWithoutTheKey)
{
    std::filesystem::create_directories(path.parent_path());
    // A line already in the file shows that the sink appends instead of starting the file afresh.
    std::ofstream(path) << R"({"event":"earlier run"})" << '\n';
    {
        AnalyticsService::UseSink(std::make_shared<JsonLinesAnalyticsSink>(path));
        AnalyticsService::Activate({kKey, false});
        AnalyticsService::ReportEvent("island_left",
                                      R"({"location":"Bay","boat":null,"days since reg":"0"})");
        // Parameters that are not JSON are kept as a plain string, as the check on the last line
        // shows.
        AnalyticsService::ReportEvent("odd", "not json");
        // The file is read while the sink is still in use, so the events have to be flushed out
        // first.
        AnalyticsService::Flush();

        const std::string text = ReadText(path);
        EXPECT_EQ(text.find(kKey), std::string::npos);
        const auto lines = ReadLines(path);
        // The earlier line, the activation and the two events.
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[0]["event"], "earlier run");
        EXPECT_EQ(lines[1]["activate"].dump(), R"({"isUpdate":false})");
        std::vector<std::string> members;
        for (const auto& [name, value] : lines[2].items())
            members.push_back(name);
        EXPECT_EQ(members, (std::vector<std::string>{"event", "params", "time"}));
        EXPECT_EQ(lines[2]["event"], "island_left");
        // Comparing the dumped text also proves that the null and the order of the parameters
        // survive.
        EXPECT_EQ(lines[2]["params"].dump(), R"({"location":"Bay","boat":null,"days since reg":"0"})");
        EXPECT_EQ(lines[3]["params"], "not json");
        const std::string time = lines[3]["time"];
        // A UTC time in ISO 8601 form with milliseconds has 24 characters: 10 for the date, the T,
        // 12 for the time and the Z.
        EXPECT_EQ(time.size(), 24u) << time;
        EXPECT_EQ(time.back(), 'Z');
    }
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(JsonLinesAnalyticsSinkTest, UnwritableFileIsLoggedOnceAndEventsAreDropped)
{
    // A folder standing at the file's own path makes opening it for writing fail, whatever rights
    // the user has.
    std::filesystem::create_directories(path);
    AnalyticsService::UseSink(std::make_shared<JsonLinesAnalyticsSink>(path));
    AnalyticsService::ReportEvent("rod_buy", "{}");
    AnalyticsService::Flush();
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].type, LogType::Error);
}
} // namespace
