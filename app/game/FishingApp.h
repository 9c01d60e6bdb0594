#pragma once

#include "app/game/GameOptions.h"

// One run of the game: set-up of the services, the start-up hooks and scenes, the frame loop, and
// the quit that saves the record.
class FishingApp
{
public:
    explicit FishingApp(GameOptions options) : _options(std::move(options)) {}
    int Run();

private:
    int RunHeadless(int frames);
    static bool PlayScript(const std::filesystem::path& path);

    GameOptions _options;
};
