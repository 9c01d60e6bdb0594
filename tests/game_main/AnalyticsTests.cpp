/*
 * Checks the launch bookkeeping, the parameters of analytics events and the test for an internet
 * connection. Activation stores a launch count and the time of the first launch in PlayerPrefs,
 * and later events derive their "days since reg" from that time and the current clock. The tests
 * therefore override the clock, activate or write the stored values themselves, send an event and
 * read back what the recording sink received. The connection test stands apart and runs in a child
 * process.
 */
#include "engine/core/DateTime.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/sdks/Analytics.h"
#include "game/sdks/AnalyticsActivator.h"
#include "tests/support/GameFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {
using namespace std::chrono_literals;

class AnalyticsTest : public GameFixture
{
protected:
    // Fixes the clock before anything is activated, so that the stored first launch is known and
    // offsets from it are exact.
    void SetUp() override { DateTime::SetNowOverride(kFirstLaunch); }

    const std::string& LastParameters() const { return analytics->events().back().parameters; }

    const DateTime::Clock::time_point kFirstLaunch = DateTime::Clock::from_time_t(1800000000);
};

TEST_F(AnalyticsTest, FirstAndSecondLaunchCountAndDeclareUpdate)
{
    AnalyticsActivator::Activate();
    // The first launch already leaves 2 behind, and the next one 3.
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 2);
    const std::string firstOpen = PlayerPrefs::GetString("GameFirstOpenDateTime");
    EXPECT_EQ(firstOpen, DateTime::ToGeneralText(kFirstLaunch));
    ASSERT_EQ(analytics->activations().size(), 0u) << "no key configured: the service stays inactive";

    // Imitates a new start of the game while the stored preferences remain. The same sink is
    // installed again, so its lists go on across both launches.
    AnalyticsService::Reset();
    AnalyticsService::UseSink(analytics);
    setenv("FISHING_ANALYTICS_KEY", "0f8fad5b-d9cb-469f-a165-70867728950e", 1);
    DateTime::SetNowOverride(kFirstLaunch + 48h);
    AnalyticsActivator::Activate();
    unsetenv("FISHING_ANALYTICS_KEY");
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("GameFirstOpenDateTime"), firstOpen);
    ASSERT_EQ(analytics->activations().size(), 1u);
    EXPECT_TRUE(analytics->activations().front().isUpdate);
    // The configured key must not show up in any log line, so its opening characters are searched
    // for in all of them.
    for (const LogEntry& entry : log.entries())
        EXPECT_EQ(entry.text.find("0f8fad5b"), std::string::npos);
}

TEST_F(AnalyticsTest, EventsCarryOrderedParametersDaysLastAndAreEchoed)
{
    AnalyticsActivator::Activate();
    Analytics::IslandLeft("Bay", std::nullopt);
    EXPECT_EQ(analytics->events().back().name, "island_left");
    // An absent boat is written as null, whereas numbers are sent as quoted strings.
    EXPECT_EQ(LastParameters(), R"({"location":"Bay","boat":null,"days since reg":"0"})");
    EXPECT_TRUE(log.Contains(R"(--island_left: {"location":"Bay","boat":null,"days since reg":"0"})"));

    Analytics::SellFish(0);
    EXPECT_EQ(LastParameters(), R"({"rich_money":"0","days since reg":"0"})");
    Analytics::FinishLevel(3, 120);
    EXPECT_EQ(LastParameters(), R"({"level":"3","time_spent":"120","days since reg":"0"})");
    // One flush in all, although an activation and three events came before it.
    EXPECT_EQ(analytics->flushCount(), 1);
}

TEST_F(AnalyticsTest, DaysSinceRegCutsTowardZero)
{
    AnalyticsActivator::Activate();
    // Negative offsets tell cutting from rounding down: -23 h gives 0 and -25 h gives -1, where
    // rounding down would give -1 and -2.
    const std::pair<DateTime::Clock::duration, const char*> cases[] = {
        {23h, "0"}, {25h, "1"}, {47h, "1"}, {49h, "2"}, {-23h, "0"}, {-25h, "-1"},
    };
    for (const auto& [offset, days] : cases) {
        DateTime::SetNowOverride(kFirstLaunch + offset);
        Analytics::FishingFail("rod_1");
        EXPECT_EQ(LastParameters(), std::string(R"({"rod":"rod_1","days since reg":")") + days + "\"}");
    }
}

DateTime::Clock::time_point LocalTimePoint(int year, int month, int day, int hour, int minute)
{
    std::tm local{};
    // A tm counts years from 1900 and months from 0.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value makes mktime work out for itself whether summer time applies on that date.
    local.tm_isdst = -1;
    return DateTime::Clock::from_time_t(std::mktime(&local));
}

// The days are those of the wall clock: across the spring change 23 hours from noon to noon are a day,
// across the autumn change 24.5 hours from noon to half past eleven are not.
TEST_F(AnalyticsTest, DaysSinceRegCountsLocalCalendarTimeAcrossASummerTimeChange)
{
    // Must come before the table, whose time points go through mktime and so depend on the zone.
    // The rules change the clock on the second Sunday of March and the first of November, which in
    // 2024 are the 10th and the 3rd.
    const ScopedEnvironment zone("TZ", "EST5EDT,M3.2.0,M11.1.0", &tzset);
    const struct
    {
        const char* firstOpen;
        DateTime::Clock::time_point now;
        const char* days;
    } cases[] = {
        {"03/09/2024 12:00:00", LocalTimePoint(2024, 3, 10, 12, 0), "1"},
        {"03/09/2024 12:00:00", LocalTimePoint(2024, 3, 10, 11, 59), "0"},
        {"11/02/2024 12:00:00", LocalTimePoint(2024, 11, 3, 11, 30), "0"},
        {"11/02/2024 12:00:00", LocalTimePoint(2024, 11, 3, 12, 0), "1"},
    };
    // Activate is not called here; a stored count and date take the place of an earlier launch.
    PlayerPrefs::SetInt("GameLaunchCount", 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstOpen);
        PlayerPrefs::SetString("GameFirstOpenDateTime", c.firstOpen);
        DateTime::SetNowOverride(c.now);
        Analytics::FishingFail("rod_1");
        EXPECT_EQ(LastParameters(), std::string(R"({"rod":"rod_1","days since reg":")") + c.days + "\"}");
    }
}

TEST_F(AnalyticsTest, LaunchCountStopsAtTheLargestInteger)
{
    // One more launch would overflow a signed integer, which is undefined in C++, so the count has
    // to stay where it is.
    PlayerPrefs::SetInt("GameLaunchCount", INT_MAX);
    AnalyticsActivator::Activate();
    EXPECT_EQ(PlayerPrefs::GetInt("GameLaunchCount"), INT_MAX);
}

// In a network namespace of its own a process has only a loopback interface, which is down.
TEST(InternetConnectionTest, NoInterfaceButLoopbackMeansNoConnection)
{
    // Entering a new network namespace changes the calling process, so a child does it and the
    // test process keeps its network.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (unshare(CLONE_NEWNET) != 0)
            _exit(2);
        // The child answers by exit code: 0 for no connection, 1 for a connection, 2 if the
        // namespace could not be made. _exit skips the exit handlers and stream flushing inherited
        // from the test process.
        _exit(Analytics::HasInternetConnection() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False if a signal ended the child, in which case there is no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no network namespace can be made here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(AnalyticsTest, UnreadableFirstLaunchTimeGivesZeroDays)
{
    PlayerPrefs::SetInt("GameLaunchCount", 5);
    // Day, month and year with dots do not fit the stored form, which has the month first and
    // slashes. The event must still be sent, with zero days.
    PlayerPrefs::SetString("GameFirstOpenDateTime", "31.12.2026 10:00:00");
    Analytics::BuyBoat("boat_1");
    EXPECT_EQ(LastParameters(), R"({"boat":"boat_1","days since reg":"0"})");
}
} // namespace
