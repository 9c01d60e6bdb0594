/*
 * Gives static access to the application state held by the current engine: paths, frame rate,
 * pause and quit flags. Most calls only read or write that state, so an engine must be current
 * when they run. Two go to the operating system instead: one inspects the network interfaces, the
 * other starts the desktop's link opener.
 */
#include "engine/core/Application.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"

#include <cerrno>
#include <cstdlib>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {
// Looked up anew on every call, so it follows whichever engine is current.
ApplicationState& State()
{
    return Engine::Current().application();
}

bool IsSafeHttpsLink(const std::string& url)
{
    if (url.rfind("https://", 0) != 0 || url.size() <= 8)
        return false;
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return false;
    return true;
}
} // namespace

const std::string& Application::dataPath()
{
    return State().dataPath;
}

const std::string& Application::persistentDataPath()
{
    return State().persistentDataPath;
}

void Application::SetDataPaths(std::string dataPath, std::string persistentDataPath)
{
    State().dataPath = std::move(dataPath);
    State().persistentDataPath = std::move(persistentDataPath);
}

int Application::targetFrameRate()
{
    return State().targetFrameRate;
}

void Application::SetTargetFrameRate(int framesPerSecond)
{
    State().targetFrameRate = framesPerSecond;
}

void Application::Quit()
{
    State().quitRequested = true;
}

bool Application::isQuitRequested()
{
    return State().quitRequested;
}

bool Application::isPaused()
{
    return State().paused;
}

bool Application::isMobilePlatform()
{
    return State().isMobilePlatform;
}

bool Application::isInternetReachable()
{
    ifaddrs* interfaces = nullptr;
    // When the interfaces cannot be listed, the answer is true, so a failed query is not reported
    // as being offline.
    if (getifaddrs(&interfaces) != 0)
        return true;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable; entry = entry->ifa_next) {
        // An entry may come without an address, so the pointer is tested before the family is
        // read.
        const bool hasAddress = entry->ifa_addr != nullptr && (entry->ifa_addr->sa_family == AF_INET ||
                                                               entry->ifa_addr->sa_family == AF_INET6);
        const unsigned flags = entry->ifa_flags;
        reachable =
            hasAddress && (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    // getifaddrs allocates the list, and the caller has to free it.
    freeifaddrs(interfaces);
    return reachable;
}

bool Application::OpenURL(const std::string& url)
{
    if (!IsSafeHttpsLink(url)) {
        Debug::LogWarning("Refused to open a link that is not a plain https address");
        return false;
    }
    // Recorded before the launch, so the link is listed even when the browser fails to start.
    State().openedUrls.push_back(url);
    // Headless runs and tests only record the link.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        return true;
    const char* argv[] = {"xdg-open", url.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
        Debug::LogWarning("Could not start the browser");
        return false;
    }
    // Waited for on a thread of its own, which may take as long as the browser runs, so that the
    // launcher leaves no defunct process behind.
    try {
        // The pid is captured by value because the thread outlives this call. A wait interrupted
        // by a signal is repeated.
        std::thread([pid] {
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        Debug::LogWarning("The browser was started, but no thread could wait for it");
    }
    return true;
}
