#pragma once

#include <string>

class Application
{
public:
    // Folder for the game's own data files, and for what it keeps across runs.
    static const std::string& dataPath();
    static const std::string& persistentDataPath();
    static void SetDataPaths(std::string dataPath, std::string persistentDataPath);

    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // Asks the run to end; the loop sends the quit callbacks and destroys everything.
    static void Quit();
    static bool isQuitRequested();
    static bool isPaused();
    static bool isMobilePlatform();

    // Opens an https link in the desktop's browser, never through a shell; other schemes are refused.
    static bool OpenURL(const std::string& url);

    // False when the machine has no way out: no network interface but loopback is up with an address.
    // A true answer promises no more than a way to try.
    static bool isInternetReachable();
};
