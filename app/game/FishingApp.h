#pragma once

#include "app/game/GameOptions.h"

#include <filesystem>
#include <functional>

class Engine;

// One run of the game: set-up of the services, the start-up hooks and scenes, the frame loop (a
// window, offscreen for a screenshot, or headless), and the quit that saves the record.
class FishingApp
{
public:
    explicit FishingApp(GameOptions options) : _options(std::move(options)) {}
    int Run();

    // Called before each headless frame, after the script's start: how a test plays along.
    void SetBeforeEachFrame(std::function<void()> hook) { _beforeEachFrame = std::move(hook); }

private:
    int RunFrames(Engine& engine);
    int RunHeadless(Engine& engine, int frames);
    static bool PlayScript(const std::filesystem::path& path);
    static bool HasDisplay();

    GameOptions _options;
    std::function<void()> _beforeEachFrame;
};
