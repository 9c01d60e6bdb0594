#include "engine/core/Application.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>

namespace {
// Children of this process, running or ended but never waited for (defunct).
struct Children
{
    int running = 0;
    int defunct = 0;
};

Children ChildProcesses()
{
    Children children;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces and brackets.
        const auto close = line.rfind(')');
        // The state letter sits two characters after the bracket and the parent id four. In "42
        // (sh) Z 7" the bracket is at 6, Z at 8 and 7 at 10. Entries that are no process, or whose
        // process has just ended, yield no such line and are skipped.
        if (close == std::string::npos || close + 4 > line.size())
            continue;
        const char state = line[close + 2];
        const long parent = std::strtol(line.c_str() + close + 4, nullptr, 10);
        if (parent == static_cast<long>(::getpid()))
            ++(state == 'Z' ? children.defunct : children.running);
    }
    return children;
}

class ApplicationTest : public EngineFixture
{};

TEST_F(ApplicationTest, OpenedLinkLeavesNoDefunctBrowserProcess)
{
    TempFolder bin;
    {
        // The inner block closes the stream, so the script is written out and no longer open for
        // writing when it is run.
        std::ofstream launcher(bin / "xdg-open");
        launcher << "#!/bin/sh\nexit 0\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    // The folder goes in front of the old PATH, so this script is found before an installed
    // launcher.
    const ScopedEnvironment path("PATH", bin.path().string() + ":" + std::getenv("PATH"));
    const ScopedEnvironment display("DISPLAY", ":0");

    ASSERT_TRUE(Application::OpenURL("https://example.com/fishing"));
    ASSERT_TRUE(Application::OpenURL("https://example.com/boats"));
    // The launchers end at once and are reaped in the background: wait until they are gone.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    Children children = ChildProcesses();
    // Running children count too, since one that has not ended yet could still become defunct. Any
    // other living child of the test process would also keep this waiting until the limit.
    while ((children.running > 0 || children.defunct > 0) && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        children = ChildProcesses();
    }
    EXPECT_EQ(children.running, 0);
    EXPECT_EQ(children.defunct, 0);
}
} // namespace
