/*
 * Downloads sheet pages from a local test host and checks the addresses, the accepted host names
 * and the callbacks. Download collects the answers in two lists, and StepAfterAnswer runs the
 * engine until one of them fills, then a little longer, so that comparing whole lists also proves
 * that a callback ran just once. Tests without a recording callback wait for the running routines
 * to end instead. The last group checks the host setting taken from the environment, in child
 * processes.
 */
#include "sheets/CVSLoader.h"

#include "engine/core/Debug.h"
#include "tests/sheets/SheetHostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
using Sheets::CVSLoader;

class CVSLoaderTest : public SheetHostFixture
{
protected:
    // The callbacks hold this, so a test has to wait for its answer before it ends and the fixture
    // goes away.
    void Download(const std::string& sheetId, const std::string& pageId)
    {
        CVSLoader::DownloadTable(
            sheetId, pageId, [this](const std::string& text) { successes.push_back(text); },
            [this](const std::string& error) { errors.push_back(error); });
    }

    bool Answered() const { return !successes.empty() || !errors.empty(); }

    // A few more frames in which a second callback would show.
    void StepAfterAnswer()
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_TRUE(StepUntil([this] { return Answered(); }));
        Step(10, 0.1f);
    }

    std::vector<std::string> successes;
    std::vector<std::string> errors;
};

TEST_F(CVSLoaderTest, AddressesNameSheetAndPageOnTheHost)
{
    const std::string origin = "https://" + host.host();
    // Without the third argument the query follows the sheet id directly; with true, /export
    // stands between them.
    EXPECT_EQ(CVSLoader::GetUrl("1AbC-d_9", "0"), origin + "/spreadsheets/d/1AbC-d_9?format=csv&gid=0");
    EXPECT_EQ(CVSLoader::GetUrl("1AbC-d_9", "123", true),
              origin + "/spreadsheets/d/1AbC-d_9/export?format=csv&gid=123");
}

TEST_F(CVSLoaderTest, IdsCannotChangeTheAddress)
{
    // Reserved characters in the ids are percent-encoded. The slash becomes %2F, so the id stays
    // one path segment, and the & becomes %26, so the page id cannot add a second gid parameter.
    EXPECT_EQ(CVSLoader::GetUrl("../x?y#z@w", "0&gid=1 %", true),
              "https://" + host.host() +
                  "/spreadsheets/d/%2E%2E%2Fx%3Fy%23z%40w/export?format=csv&gid=0%26gid%3D1%20%25");
}

TEST_F(CVSLoaderTest, HostSettingTakesOnlyHostNames)
{
    // The order matters: the last name accepted here, [::1], is the host that must still be set
    // after each refusal below.
    for (const char* good : {"docs.example.org", "localhost", "127.0.0.1:8443", "[::1]:443", "[::1]"}) {
        EXPECT_TRUE(CVSLoader::SetHost(good)) << good;
        EXPECT_EQ(CVSLoader::host(), good);
    }
    LogCapture refused;
    // Among the refused are a port above 65535, a port with trailing letters, an unclosed bracket,
    // and names that carry a user, a path, a query or a scheme.
    for (const char* bad : {"", "evil.example/path", "user@host", "host:", "host:99999", "host:80x", "a b",
                            "-host", "host?x", "host#x", "[::1", "[::1]x", "https://host"}) {
        EXPECT_FALSE(CVSLoader::SetHost(bad)) << bad;
        EXPECT_EQ(CVSLoader::host(), "[::1]") << bad;
    }
}

TEST_F(CVSLoaderTest, SuccessCallsOnlySuccessOnceWithBody)
{
    SetPage("sheet/7", "a,b\nc,d");
    Download("sheet", "7");
    StepAfterAnswer();
    EXPECT_EQ(successes, std::vector<std::string>{"a,b\nc,d"});
    EXPECT_TRUE(errors.empty());
}

TEST_F(CVSLoaderTest, ErrorStatusCallsOnlyErrorOnce)
{
    // No page is set in this test, and the error text is the status line of the answer.
    Download("sheet", "404");
    StepAfterAnswer();
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(errors, std::vector<std::string>{"HTTP/1.1 404 Not Found"});
}

TEST_F(CVSLoaderTest, UnreachableHostCallsOnlyErrorOnce)
{
    ASSERT_TRUE(CVSLoader::SetHost("127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort())));
    Download("sheet", "7");
    StepAfterAnswer();
    EXPECT_TRUE(successes.empty());
    ASSERT_EQ(errors.size(), 1u);
    // The wording of a connection failure is left open; it only has to say something.
    EXPECT_NE(errors[0], "");
}

TEST_F(CVSLoaderTest, MissingCallbacksAreSkipped)
{
    SetPage("sheet/7", "a");
    CVSLoader::DownloadTable("sheet", "7", {}, {});
    // Only page 7 is set, so the two calls cover a missing success callback and a missing error
    // callback.
    CVSLoader::DownloadTable("sheet", "8", {}, {});
    ASSERT_TRUE(StepUntil([this] { return engine->routines().runningCount() == 0; }));
    EXPECT_EQ(host.requestCount(), 2);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(CVSLoaderTest, CallbackErrorIsLoggedAndEndsTheDownload)
{
    SetPage("sheet/7", "a");
    // An exception from the success callback must not be passed on as a download error: it is
    // logged, the routine ends and the error list stays empty.
    CVSLoader::DownloadTable(
        "sheet", "7", [](const std::string&) { throw std::runtime_error("table broke"); },
        [this](const std::string& error) { errors.push_back(error); });
    ASSERT_TRUE(StepUntil([this] { return engine->routines().runningCount() == 0; }));
    EXPECT_TRUE(log.Contains(LogType::Exception, "table broke"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(CVSLoaderTest, DownloadsRunSideBySide)
{
    SetPage("one/0", "1");
    SetPage("two/0", "2");
    Download("one", "0");
    Download("two", "0");
    ASSERT_TRUE(StepUntil([this] { return successes.size() == 2; }));
    // The two answers may arrive in either order, so they are sorted before the comparison.
    std::sort(successes.begin(), successes.end());
    EXPECT_EQ(successes, (std::vector<std::string>{"1", "2"}));
}

} // namespace

namespace {
// The host is read from the environment once, at first use: each case runs in a fresh process.
class CVSLoaderEnvironmentTest : public testing::Test
{
protected:
    // The threadsafe style starts the test program anew for each death test, so a host already
    // read in the parent is not carried into the child.
    CVSLoaderEnvironmentTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    // Runs in the child process. The variable must be set before the first call of host(), and the
    // exit code carries the result: 0 when the host is the expected one. Logs are echoed to stderr
    // because that is the text EXPECT_EXIT matches.
    static void ExitWithHostFrom(const char* configured, const char* expected)
    {
        setenv("FISHING_SHEETS_HOST", configured, 1);
        Debug::SetEchoToStderr(true);
        std::exit(Sheets::CVSLoader::host() == expected ? 0 : 1);
    }
};

TEST_F(CVSLoaderEnvironmentTest, HostComesFromEnvironmentWhenItNamesAHost)
{
    EXPECT_EXIT(ExitWithHostFrom("sheets.example.org:8443", "sheets.example.org:8443"),
                testing::ExitedWithCode(0), "");
    // A value that is not a plain host name is reported and the default host is used.
    EXPECT_EXIT(ExitWithHostFrom("evil.example/x?", "docs.google.com"), testing::ExitedWithCode(0),
                "FISHING_SHEETS_HOST is not a host name");
    EXPECT_EXIT(ExitWithHostFrom("", "docs.google.com"), testing::ExitedWithCode(0), "");
}
} // namespace
